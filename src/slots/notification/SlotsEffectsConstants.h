#pragma once

/// The lengths, sizes and strengths of the visual effects, shared by the effects manager and those who ask for effects.
/// Times are seconds unless a comment says otherwise; shakes are fractions of the stage.
namespace vespry::SlotsEffectsConstants {

inline constexpr double ANIMATION_FPS = 12;
/// In frames, the unit of a shake's length.
inline constexpr int ONE_SECOND = 60;
inline constexpr double BIG_WIN_SHAKE = 0.02;
inline constexpr char FONT_WINNING[] = "Winning";

// Winning lines and symbols
inline constexpr double DRAW_LINE_LENGTH = 0.6;
inline constexpr double FIGURE_EFFECT = 1.2;
/// Milliseconds for which a symbol bounces or stays dark.
inline constexpr int REEL_EFFECT = 1500;
/// Points by which the rays reach beyond their symbol.
inline constexpr double GOD_RAY_SCALE = 40;

// Win texts and counters
inline constexpr double SPIN_WIN_LENGTH = 3;
inline constexpr double SCALE_LENGHT = 0.4;
inline constexpr double SCALE_OUT = 1.6;
inline constexpr double NF_SET_LENGTH = 1;
inline constexpr double MG_WIN_LENGTH = 1;
inline constexpr double MG_LOSE_LENGTH = 1;
/// Milliseconds between two rockets.
inline constexpr int FIREWORKS_DELAY = 350;
/// Points that rockets keep from the stage's edges.
inline constexpr double FIREWORKS_OFFSET = 50;

// Buttons
inline constexpr double BUTTON_BUMP = 0.25;
inline constexpr double BUTTON_BUMP_SCALE = 1.15;
inline constexpr double GLOW_INTENSITY = 1.6;

// Power-ups
inline constexpr double POWERUP_IN = 0.5;
inline constexpr double POWERUP_DELAY = 1.2;
inline constexpr double POWERUP_OUT = 0.4;
inline constexpr double ANCHOR_TRANSITION_IN = 0.4;
inline constexpr double ANCHOR_TRANSITION_OUT = 0.3;
inline constexpr double HOT_MODE_DELAY = 1;
inline constexpr double HOT_MODE_INTESITY = 0.2;
inline constexpr double HOT_MODE_SHAKE = 0.012;

} // namespace vespry::SlotsEffectsConstants
