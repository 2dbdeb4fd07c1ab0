/*
 * Maps a device kind to a function that creates the matching tracking back-end, or logs an error
 * and yields null. Callers get the function, not an object, so nothing is built until they call
 * it.
 */
#include "core/tracking/CRMMetricsFactory.h"

#include "core/tracking/CRMAirQuillon.h"
#include "core/tracking/CRMExternalConnector.h"
#include "core/utils/PKDebug.h"

namespace vespry::CRMMetricsFactory {
namespace {

template <class BackEnd>
std::unique_ptr<CRMMetrics> make() {
    return std::make_unique<BackEnd>();
}

} // namespace

BackEndClass getClass(std::string_view kind) {
    if (kind == WEB)
        return make<CRMExternalConnector>;
    if (kind == MOBILE)
        return make<CRMAirQuillon>;
    PKDebug::log(PKDebug::CHANNEL_ERROR, "CRMMetricsFactory :: Cannot find a proper class implementation for {} device",
                 kind);
    return nullptr;
}

} // namespace vespry::CRMMetricsFactory
