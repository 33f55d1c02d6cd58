#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class ThumbnailStore;

// One page, large enough to read: fitted to most of the screen's height, drawn at the
// screen's density. Left and Right (or Page Up and Page Down) turn the pages; Escape closes.
class PageView : public QDialog {
    Q_OBJECT

public:
    PageView(const QString& path, int page, int page_count, ThumbnailStore* thumbnails,
             QWidget* parent = nullptr);

    int page() const { return page_; }
    // The picture shown: null while it is on its way or when the page cannot be shown.
    QImage shown() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void show_page(int page);
    void refresh();

    QString path_;
    int page_;
    int page_count_;
    ThumbnailStore* thumbnails_;
    QLabel* picture_ = nullptr;
    QLabel* caption_ = nullptr;
    QSize box_;
};
