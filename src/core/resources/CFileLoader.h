#pragma once

#include "base/Lifetime.h"
#include "base/Singleton.h"
#include "base/Xml.h"

#include <map>
#include <optional>
#include <string>

namespace vespry {

/// Loads loose text files and keeps them under tags of the caller's choice. A file that fails stays pending.
class CFileLoader final : public Singleton<CFileLoader> {
public:
    void requestFile(const std::string& tag, const std::string& address);
    /// True unless the tag is pending, so also for a tag that was never requested.
    bool isFileLoaded(const std::string& tag) const;
    bool allFilesLoaded() const;
    std::optional<std::string> getFile(const std::string& tag) const;
    /// Throws an `XmlError` when the file is not XML.
    std::optional<XmlNode> getFileXML(const std::string& tag) const;
    void freeFile(const std::string& tag);

private:
    friend class Singleton<CFileLoader>;
    CFileLoader() = default;

    struct File {
        /// None while pending.
        std::optional<std::string> data;
        Lifetime request;
    };

    File& reserveFile(const std::string& tag);
    void setFile(const std::string& tag, std::string data);

    std::map<std::string, File> mFiles;
};

} // namespace vespry
