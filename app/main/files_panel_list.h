#pragma once
// List1, the list beside the character: the first lines of the dropped files, or the files kept
// in FILE_X. The kept files are read from their folder only as far as the list is looked at,
// so opening the panel costs the same for a hundred files as for thirty thousand.

#include <QAbstractListModel>
#include <QListView>

#include <filesystem>
#include <string>
#include <vector>

namespace lumika {

class FilesPanelModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void clear();
    void addLine(const QString& text);
    // The regular files of `folder` (links followed), the first ones read at once.
    void listFolder(const std::string& folder);
    // The full path of a kept file's row, as bytes; empty for a line.
    std::string pathAt(int row) const;
    QString textAt(int row) const;
    void removeAt(int row);
    // Changes whenever the list is emptied or a folder listed again.
    int generation() const { return generation_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    struct Row {
        std::string name; // a kept file's name, as bytes
        QString line;     // a line of the first-line view
    };
    std::vector<Row> rows_;
    std::string folder_; // with its trailing "/"
    std::filesystem::directory_iterator next_;
    int generation_ = 0;
};

class FilesPanelList : public QListView {
public:
    explicit FilesPanelList(QWidget* parent);

    FilesPanelModel& rows() { return *model_; }
    const FilesPanelModel& rows() const { return *model_; }
    int count() const { return model_->rowCount(); }
    void clear() { model_->clear(); }
    int currentRow() const { return currentIndex().row(); }
    void setCurrentRow(int row);
    bool isRowSelected(int row) const;

private:
    FilesPanelModel* model_;
};

} // namespace lumika
