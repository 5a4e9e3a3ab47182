#include "choosers/chooser_lists.h"

#include "choosers/file_patterns.h"
#include "choosers/folder_listing.h"
#include "choosers/folder_paths.h"
#include "core/text_encoding.h"

#include <QStyle>

namespace lumika {
namespace {

// Names are bytes (a folder from an old disk may have a CP932 name): the items show them as
// text and keep the bytes themselves here.
constexpr int BytesRole = Qt::UserRole;

QString shown(const std::string& name) {
    return QString::fromStdString(NameForDisplay(name));
}

QVariant bytes(const std::string& s) {
    return QByteArray::fromStdString(s);
}

// Each level of the folder tree is shown one step further in.
QString indented(int level, const std::string& name) {
    return QString(level * 2, QChar(' ')) + shown(name);
}

// The lists are narrow: long names are cut short with "…" rather than scrolled sideways.
void narrowList(QListWidget* list) {
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setTextElideMode(Qt::ElideRight);
}

} // namespace

FolderList::FolderList(QWidget* parent) : QListWidget(parent) {
    narrowList(this);
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        if (onEnter)
            onEnter(NameOfItem(item));
    });
}

std::error_code FolderList::open(const std::string& folder) {
    const FolderListing sub = ListFolder(folder, EntryKind::Folders);
    if (sub.error)
        return sub.error;
    path_ = folder;
    clear();
    const QIcon opened = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    const std::vector<std::string> above = AncestorsOf(folder);
    for (std::size_t i = 0; i < above.size(); ++i) {
        auto* item = new QListWidgetItem(opened, indented(int(i), FolderName(above[i])), this);
        item->setData(BytesRole, bytes(above[i]));
    }
    const int level = int(above.size());
    for (const std::string& name : sub.names) {
        auto* item = new QListWidgetItem(closed, indented(level, name), this);
        item->setData(BytesRole, bytes(JoinPath(folder, name)));
    }
    setCurrentRow(level - 1);
    scrollToItem(currentItem());
    return {};
}

FileList::FileList(QWidget* parent) : QListWidget(parent) {
    narrowList(this);
}

void FileList::list(const std::string& folder, const std::string& pattern) {
    folder_ = folder;
    clear();
    for (const std::string& name : ListFolder(folder, EntryKind::Files).names)
        if (MatchesPattern(name, pattern)) {
            auto* item = new QListWidgetItem(shown(name), this);
            item->setData(BytesRole, bytes(name));
        }
}

std::string NameOfItem(const QListWidgetItem* item) {
    return item ? item->data(BytesRole).toByteArray().toStdString() : std::string();
}

} // namespace lumika
