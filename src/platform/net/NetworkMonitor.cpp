/*
 * Answers three questions about the network: which hardware address the machine has, whether a
 * service answers, and whether the interfaces have changed. The last works by comparing snapshots:
 * the constructor takes the first, and `poll` replaces it and emits `changed` when the two differ.
 */
#include "platform/net/NetworkMonitor.h"

#include "platform/desktop/Desktop.h"
#include "platform/files/Storage.h"
#include "platform/net/HttpClient.h"
#include "platform/time/Clock.h"

#include <fmt/core.h>
#include <random>
#include <utility>

namespace vespry {

namespace {

constexpr std::int64_t LOOK_INTERVAL_MS = 5000;
constexpr double PROBE_TIMEOUT_MS = 10000;
constexpr std::string_view MADE_UP_ADDRESS_FILE = "device-id";
constexpr int ADDRESS_BYTES = 6;

std::string makeUpAddress() {
    std::random_device entropy;
    // The prefix of locally administered addresses, which no real card has.
    std::string address = "02";
    // Starts at 1 because the prefix is already the first of the six bytes.
    for (int i = 1; i < ADDRESS_BYTES; ++i)
        address += fmt::format(":{:02x}", entropy() & 0xff);
    return address;
}

} // namespace

NetworkMonitor::NetworkMonitor(const Clock& clock, const Desktop& desktop, HttpClient& http, Storage& storage)
    : mClock(clock),
      mDesktop(desktop),
      mHttp(http),
      mStorage(storage),
      mInterfaces(desktop.networkInterfaces()),
      mLastLookMs(clock.nowMs()) {}

std::string NetworkMonitor::hardwareAddress() {
    for (const NetworkInterface& interface : mDesktop.networkInterfaces()) {
        // Skips an empty address and one of zeros alone, such as "00:00:00:00:00:00".
        if (interface.hardwareAddress.find_first_not_of("0:") != std::string::npos)
            return interface.hardwareAddress;
    }
    if (const auto kept = mStorage.read(MADE_UP_ADDRESS_FILE); kept && !kept->empty())
        return *kept;
    const std::string address = makeUpAddress();
    // Stored so that later calls return the same address instead of making up another.
    mStorage.write(MADE_UP_ADDRESS_FILE, address);
    return address;
}

void NetworkMonitor::probe(const Lifetime& owner, const std::string& url, std::function<void(bool)> onResult) {
    mHttp.send(owner, {.url = url, .timeoutMs = PROBE_TIMEOUT_MS},
               [onResult = std::move(onResult)](const HttpResponse& response) {
                   // A 404 or 503 counts as reachable. A time-out does not, even if a status had
                   // come before it.
                   onResult(response.outcome == HttpResponse::Outcome::Answered);
               });
}

void NetworkMonitor::poll() {
    // Without listeners the snapshot stays as it was, so the first look after one connects reports
    // what changed in the meantime.
    if (!changed.hasListeners() || mClock.nowMs() - mLastLookMs < LOOK_INTERVAL_MS)
        return;
    mLastLookMs = mClock.nowMs();
    const auto before = std::exchange(mInterfaces, mDesktop.networkInterfaces());
    // Compares all fields and the order of the interfaces, so a new name or address counts as a
    // change too.
    if (before != mInterfaces)
        changed.emit();
}

} // namespace vespry
