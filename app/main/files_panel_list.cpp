/*
 * Feeds a list view from rows that hold either a text line or the name of a file found in a
 * folder. Listing a folder empties the rows, opens the folder and reads a first batch; the view
 * then asks for further batches as it is scrolled. The open directory iterator keeps the place
 * between batches, so rows come in directory order, unsorted.
 */
#include "main/files_panel_list.h"

#include "core/text_encoding.h"
#include "main/dropped_files.h"

#include <QItemSelectionModel>

namespace lumika {

namespace {
constexpr int Batch = 256; // far more than the list shows at once
}

void FilesPanelModel::clear() {
    beginResetModel();
    rows_.clear();
    folder_.clear();
    // Dropping the iterator ends a listing still under way, so no later fetch adds the old
    // folder's files.
    next_ = {};
    ++generation_;
    endResetModel();
}

void FilesPanelModel::addLine(const QString& text) {
    const int row = static_cast<int>(rows_.size());
    beginInsertRows({}, row, row);
    rows_.push_back({{}, text});
    endInsertRows();
}

void FilesPanelModel::listFolder(const std::string& folder) {
    clear();
    // pathAt() joins folder and name with nothing between: "/a" is stored as "/a/", while "/"
    // stays as it is.
    folder_ = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    std::error_code ec;
    next_ = std::filesystem::directory_iterator(folder_, ec); // a missing folder lists nothing
    fetchMore({});
}

std::string FilesPanelModel::pathAt(int row) const {
    if (row < 0 || row >= rowCount() || rows_[static_cast<std::size_t>(row)].name.empty())
        return {};
    return folder_ + rows_[static_cast<std::size_t>(row)].name;
}

QString FilesPanelModel::textAt(int row) const {
    return data(index(row), Qt::DisplayRole).toString();
}

// Changes the list only, not the disk; the rows below move up by one.
void FilesPanelModel::removeAt(int row) {
    if (row < 0 || row >= rowCount())
        return;
    beginRemoveRows({}, row, row);
    rows_.erase(rows_.begin() + row);
    endRemoveRows();
}

int FilesPanelModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant FilesPanelModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return {};
    const Row& r = rows_[static_cast<std::size_t>(index.row())];
    return r.name.empty() ? r.line : QString::fromStdString(NameForDisplay(r.name));
}

bool FilesPanelModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && next_ != std::filesystem::directory_iterator();
}

void FilesPanelModel::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent))
        return;
    std::vector<Row> found;
    std::error_code ec;
    const std::filesystem::directory_iterator end;
    // With 600 regular files, successive calls add 256, 256 and 88 rows.
    while (next_ != end && static_cast<int>(found.size()) < Batch) { // folders are passed over
        if (next_->is_regular_file(ec))
            found.push_back({next_->path().filename().native(), {}});
        next_.increment(ec);
        if (ec)
            next_ = end; // a folder that fails half-way lists what was read
    }
    // An insert needs at least one row: with none, its last row would come before its first.
    if (found.empty())
        return;
    const int first = rowCount();
    beginInsertRows({}, first, first + static_cast<int>(found.size()) - 1);
    rows_.insert(rows_.end(), std::make_move_iterator(found.begin()),
                 std::make_move_iterator(found.end()));
    endInsertRows();
}

FilesPanelList::FilesPanelList(QWidget* parent)
    : QListView(parent), model_(new FilesPanelModel(this)) {
    setModel(model_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void FilesPanelList::setCurrentRow(int row) {
    setCurrentIndex(model_->index(row));
}

bool FilesPanelList::isRowSelected(int row) const {
    // currentRow() is -1 when no row is current, and that counts as not selected.
    return row >= 0 && selectionModel()->isSelected(model_->index(row));
}

} // namespace lumika
