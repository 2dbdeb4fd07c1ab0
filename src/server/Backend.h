#pragma once

#include "server/World.h"
#include "server/http/FaultInjector.h"
#include "server/http/Router.h"

#include <mutex>
#include <type_traits>

namespace vespry::server {

/// Answers requests from any thread: each has the world to itself and is one transaction, committed before the reply.
class Backend {
public:
    explicit Backend(const ServerOptions& options);

    Response answer(const Request& request);

    /// Runs `work` on the world. When it throws, nothing that it stored is kept.
    template <class Work>
    auto transact(Work&& work) {
        const std::lock_guard lock(mMutex);
        Transaction transaction(mWorld.database);
        if constexpr (std::is_void_v<std::invoke_result_t<Work, World&>>) {
            work(mWorld);
            transaction.commit();
        } else {
            auto result = work(mWorld);
            transaction.commit();
            return result;
        }
    }

    /// Also from inside `transact`.
    Millis now();
    FaultInjector& faults() { return mFaults; }

private:
    Response route(const Request& request);

    std::recursive_mutex mMutex;
    World mWorld;
    Router mRouter;
    FaultInjector mFaults;
};

} // namespace vespry::server
