#include "app/brand.h"

#include "app/brand_banner.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QDialog* build_about_dialog(QWidget* parent) {
    auto* dialog = new QDialog(parent);
    dialog->setWindowTitle(QStringLiteral("About Tandrel"));
    dialog->setFixedWidth(400);

    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(16);
    layout->addWidget(new BrandBanner, 0, Qt::AlignCenter);

    auto* title = new QLabel(QStringLiteral("Tandrel"));
    title->setObjectName(QStringLiteral("dialogTitle"));
    layout->addWidget(title);
    for (const QString& text : {QStringLiteral("Version ") + APP_VERSION,
                                QStringLiteral("A simple problem solved by Vantro Solmek.")}) {
        auto* label = new QLabel(text);
        label->setTextFormat(Qt::PlainText);
        layout->addWidget(label);
    }

    auto* channel = new QLabel(
        QStringLiteral(
            "<a href=\"%1\" style=\"color: #be450c;\">Vantro Solmek on YouTube \u2197</a>")
            .arg(YOUTUBE_URL.toHtmlEscaped()));
    channel->setTextFormat(Qt::RichText);
    channel->setOpenExternalLinks(true);
    channel->setWordWrap(false);
    layout->addWidget(channel);

    auto* request = new QLabel(
        QStringLiteral("Need a solution to a software, computer or CAD design problem? Send your "
                       "request to <a href=\"mailto:%1\" style=\"color: #be450c;\">%1</a>.")
            .arg(MAKER_EMAIL.toHtmlEscaped()));
    request->setTextFormat(Qt::RichText);
    request->setWordWrap(true);
    request->setOpenExternalLinks(true);
    layout->addWidget(request);

    auto* done = new QPushButton(QStringLiteral("Done"));
    QObject::connect(done, &QPushButton::clicked, dialog, &QDialog::accept);
    layout->addWidget(done, 0, Qt::AlignRight);
    return dialog;
}
