#pragma once
// The choosers' folder list (the folders from the root down to the open one, then its
// subfolders) and file list (the open folder's files that match a pattern).

#include <QListWidget>

#include <functional>
#include <string>
#include <system_error>

namespace lumika {

class FolderList : public QListWidget {
public:
    explicit FolderList(QWidget* parent);

    // Shows `folder` with its subfolders. When it cannot be read nothing changes and the
    // reason is returned.
    std::error_code open(const std::string& folder);
    // The open folder.
    const std::string& path() const { return path_; }

    // An entry was double-clicked or Enter was pressed on it: the folder it stands for.
    std::function<void(const std::string&)> onEnter;

private:
    std::string path_;
};

class FileList : public QListWidget {
public:
    explicit FileList(QWidget* parent);

    // Reads `folder` afresh and lists its files that match `pattern`; a folder that cannot
    // be read lists nothing.
    void list(const std::string& folder, const std::string& pattern);
    const std::string& folder() const { return folder_; }

private:
    std::string folder_;
};

// The bytes an item of either list stands for: the folder's path, or the file's name.
std::string NameOfItem(const QListWidgetItem* item);

} // namespace lumika
