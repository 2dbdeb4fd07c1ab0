/*
 * Checks that the file loader reads bytes, images and sounds from disk and web and hands them over
 * in a later frame. Addresses are relative to the program directory, "bin" inside a temporary
 * folder, so "../data" leads to the folder's own data. Callbacks collect results in a vector, and
 * the test steps the machine before it compares them.
 */
#include "platform/audio/Sound.h"
#include "platform/gpu/Bitmap.h"
#include "support/HttpPeer.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vespry {
namespace {

using testing::HasSubstr;

class FileLoaderTest : public testing::Test {
protected:
    TempDirectory install;
    // Needs the path of the folder above, so the order of these members matters.
    TestRuntime machine{{.programDirectory = install.path() / "bin"}};
    FileLoader& files = machine.runtime().files();
};

TEST_F(FileLoaderTest, AnswersInTheNextFrameInTheOrderOfAsking) {
    install.write("data/large", std::string(4'000'000, 'x'));
    install.write("data/small", "x");
    std::vector<std::size_t> sizes;
    // The small file sits between two large ones, so answering by speed would change the order.
    // Its query is not part of the file name.
    for (const char* address : {"../data/large", "../data/small?ck=12", "../data/large"})
        files.loadBytes(machine.lifetime(), address, [&](auto file) { sizes.push_back(file.content.size()); });
    // The temporary Lifetime ends with this statement, before the frame that would deliver the
    // answer.
    files.loadBytes(Lifetime(), "../data/small", [](auto) { FAIL() << "its owner has gone"; });
    EXPECT_TRUE(sizes.empty());
    machine.step();
    EXPECT_THAT(sizes, testing::ElementsAre(4'000'000, 1, 4'000'000));
}

TEST_F(FileLoaderTest, DecodesImagesAndSoundsFromDiskAndWeb) {
    const Bitmap picture(3, 2, Rgba::fromRgb(0x336699));
    picture.savePng(install.path() / "picture.png");
    HttpPeer peer;
    // Serves the same PNG bytes over HTTP, so both routes must decode to the picture that was
    // saved.
    peer.reply("/picture.png", {.body = files.readNow("../picture.png")});

    std::vector<Bitmap> loaded;
    for (const std::string& address : {std::string("../picture.png"), peer.url("/picture.png")})
        files.loadImage(machine.lifetime(), address, [&](auto image) { loaded.push_back(*image.content); });
    double lengthMs = 0;
    files.loadSound(machine.lifetime(), projectDirectory() / "tests/platform/data/tone.ogg",
                    [&](auto sound) { lengthMs = sound.content->lengthMs(); });
    machine.step(2);
    EXPECT_THAT(loaded, testing::ElementsAre(picture, picture));
    EXPECT_NEAR(lengthMs, 500, 1);
}

TEST_F(FileLoaderTest, ErrorsNameTheFileButNotItsQuery) {
    install.write("data/rubbish", "neither picture nor sound");
    HttpPeer peer;
    std::vector<std::string> errors;
    const auto noteError = [&](auto loaded) { errors.push_back(loaded.error); };
    files.loadBytes(machine.lifetime(), "../data/missing", noteError);
    // A directory, which exists but cannot be read as a file.
    files.loadBytes(machine.lifetime(), "../data", noteError);
    files.loadImage(machine.lifetime(), "../data/rubbish", noteError);
    files.loadSound(machine.lifetime(), "../data/rubbish", noteError);
    files.loadBytes(machine.lifetime(), peer.url("/gone?token=secret"), noteError);
    machine.step(2);
    // The ending is matched to show that the query is gone from between path and status.
    EXPECT_THAT(errors, testing::ElementsAre(HasSubstr("data/missing"), HasSubstr("/data"), HasSubstr("data/rubbish"),
                                             HasSubstr("data/rubbish"), testing::EndsWith("/gone: HTTP 404")));
}

} // namespace
} // namespace vespry
