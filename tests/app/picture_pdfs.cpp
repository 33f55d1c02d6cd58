/*
 * Makes test PDFs with known colours and measures how closely a picture of a page matches another.
 * write_picture_pdf builds each page from text it hands to qpdf. pdftoppm_page has the external
 * program pdftoppm draw one page to a temporary PNG and loads it. differing_share reduces two such
 * images to a number from 0, alike, to 1. The functions share no state.
 */
#include "picture_pdfs.h"

#include <QProcess>
#include <QTemporaryDir>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <cstdlib>
#include <sstream>

void write_picture_pdf(const std::string& path, const std::vector<PicturePage>& pages,
                       bool roman_labels) {
    QPDF pdf;
    pdf.emptyPDF();
    QPDFPageDocumentHelper helper(pdf);
    for (const PicturePage& wanted : pages) {
        const double w = wanted.width;
        const double h = wanted.height;
        std::ostringstream content;
        // PDF coordinates start at the lower left with y going up. A 200 by 300 page gets red at 0
        // 0 100 150, blue at 100 150 100 150 and the green bar at 0 255 100 45.
        content << "1 0 0 rg 0 0 " << w / 2 << ' ' << h / 2 << " re f\n"
                << "0 0 1 rg " << w / 2 << ' ' << h / 2 << ' ' << w / 2 << ' ' << h / 2 << " re f\n"
                << "0 0.6 0 rg 0 " << h * 0.85 << ' ' << w / 2 << ' ' << h * 0.15 << " re f\n";
        std::ostringstream dictionary;
        dictionary << "<< /Type /Page /MediaBox [0 0 " << w << ' ' << h << "] /Resources << >>";
        if (wanted.crop)
            dictionary << " /CropBox [" << (*wanted.crop)[0] << ' ' << (*wanted.crop)[1] << ' '
                       << (*wanted.crop)[2] << ' ' << (*wanted.crop)[3] << ']';
        if (wanted.rotate != 0)
            dictionary << " /Rotate " << wanted.rotate;
        dictionary << " >>";
        auto page = pdf.makeIndirectObject(QPDFObjectHandle::parse(dictionary.str()));
        // A stream must be an indirect object, so it cannot be part of the parsed dictionary text
        // and is attached afterwards.
        page.replaceKey("/Contents", QPDFObjectHandle::newStream(&pdf, content.str()));
        // false appends the page at the end, which keeps the order of the vector.
        helper.addPage(QPDFPageObjectHelper(page), false);
    }
    // The keys of /Nums are page indexes from 0, and each range starts counting again at 1, so the
    // third page is "1".
    if (roman_labels)
        pdf.getRoot().replaceKey(
            "/PageLabels", QPDFObjectHandle::parse("<< /Nums [0 << /S /r >> 2 << /S /D >>] >>"));
    QPDFWriter writer(pdf, path.c_str());
    // A fixed file ID instead of a generated one keeps the output repeatable.
    writer.setStaticID(true);
    writer.write();
}

QImage pdftoppm_page(const QString& path, int page, QSize size) {
    // The folder and the PNG in it are deleted on return, so the image has to be loaded before
    // then.
    QTemporaryDir folder;
    const QString stem = folder.filePath(QStringLiteral("page"));
    QProcess run;
    // The crop box, as viewers show a page; the longer side scaled to the longer side asked
    // for (pdftoppm's separate sizes apply before the page's turn).
    run.start(QStringLiteral("pdftoppm"),
              {QStringLiteral("-f"), QString::number(page + 1), QStringLiteral("-l"),
               QString::number(page + 1), QStringLiteral("-singlefile"), QStringLiteral("-cropbox"),
               QStringLiteral("-scale-to"), QString::number(std::max(size.width(), size.height())),
               QStringLiteral("-png"), path, stem});
    // -1 waits without a time limit; a program that cannot start also ends up here.
    if (!run.waitForFinished(-1) || run.exitCode() != 0)
        return {};
    // With -singlefile the name is the stem plus .png, with no page number.
    return QImage(stem + QStringLiteral(".png"));
}

double differing_share(const QImage& a, const QImage& b, int tolerance) {
    if (a.isNull() || b.isNull() || std::abs(a.width() - b.width()) > 1 ||
        std::abs(a.height() - b.height()) > 1)
        return 1;
    const QSize common = a.size().boundedTo(b.size());
    // One format for both, without alpha, cut from the top left corner.
    const QImage x = a.convertToFormat(QImage::Format_RGB32).copy(QRect({}, common));
    const QImage y = b.convertToFormat(QImage::Format_RGB32).copy(QRect({}, common));
    qsizetype differing = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row);
            const QRgb q = y.pixel(column, row);
            if (std::abs(qRed(p) - qRed(q)) > tolerance ||
                std::abs(qGreen(p) - qGreen(q)) > tolerance ||
                std::abs(qBlue(p) - qBlue(q)) > tolerance)
                ++differing;
        }
    return static_cast<double>(differing) / (static_cast<double>(x.width()) * x.height());
}
