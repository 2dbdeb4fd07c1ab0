#pragma once

#include <memory>
#include <string>

namespace vespry {

class MachineDefinition;
class Sprite;

/// The pages of the pay table that are mostly text.
namespace PayTableTextPages {

/// The machine's bonus game, with its host and what the bonus symbols multiply.
std::shared_ptr<Sprite> createMinigamePage(const MachineDefinition& machine, const std::string& skin);
/// The rules of real-money play.
std::shared_ptr<Sprite> createRulesPage();

} // namespace PayTableTextPages

} // namespace vespry
