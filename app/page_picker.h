#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class ThumbnailStore;

// Chooses the pages of one file to merge, on a grid of the file's pages: a click marks one
// page, Ctrl-click adds or takes away one, Shift-click marks a run, a drag across the grid
// marks what it passes; the arrow keys move, with Shift marking as they go, Ctrl+Space marks
// or unmarks. The range text beside the grid ("1-3, 7, 10-z") says the same in words and
// keeps in step both ways. Double-click or Space shows a page large enough to read.
class PagePicker : public QDialog {
    Q_OBJECT

public:
    PagePicker(const QString& path, int page_count, const QString& choice,
               ThumbnailStore* thumbnails, QWidget* parent = nullptr);

    // The choice as the row keeps it: empty for every page in order, else the range text.
    QString choice() const;

    // The marked pages, counted from 0, in page order.
    QList<int> marked_pages() const;
    // The page shown large, while it is open.
    QDialog* large_view() const;

    QListWidget* grid() const { return grid_; }
    QLineEdit* range() const { return range_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void range_edited(const QString& text);
    void marks_changed();
    void show_large(int page);

    QString path_;
    int page_count_;
    ThumbnailStore* thumbnails_;
    QListWidget* grid_ = nullptr;
    QLineEdit* range_ = nullptr;
    QLabel* problem_ = nullptr;
    QPushButton* ok_ = nullptr;
    QDialog* large_ = nullptr;
    bool syncing_ = false;
};

// The pages as range text, ascending runs joined by a dash: {0, 1, 2, 6} gives "1-3, 7".
QString range_text(const QList<int>& pages);
