#pragma once

/// Tells the first start after installation by a marker file.
namespace quillon::AppInstalledService {

/// True on the first start only.
bool sendAppInstalledNotification();

} // namespace quillon::AppInstalledService
