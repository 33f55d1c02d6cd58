#pragma once

#include <QPixmap>
#include <QWidget>

// The maker's mark from the artwork image, with the wordmark and tagline painted as text
// so they stay crisp at every display scale.
class BrandBanner : public QWidget {
    Q_OBJECT

public:
    explicit BrandBanner(QWidget* parent = nullptr);

    QPixmap art;

    // Smaller, for windows too short to give the full banner its height.
    void set_compact(bool compact);
    bool compact() const { return scale_ < 1.0; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal scale_ = 1.0;
};

// The artwork's path: assets/ in the folder of the program's own file, links resolved.
QString artwork_path();

// Lowers the pixel size of `font` until "VantroSolmek" is at most `width` wide.
QFont fit_wordmark(QFont font, int width);
