#pragma once

#include <QDialog>

class QPushButton;

// Tells that the merge is done and offers to open the new file or its folder.
class SuccessDialog : public QDialog {
    Q_OBJECT

public:
    SuccessDialog(const QString& destination, int count, QWidget* parent);

    // Opens a local file or folder with the desktop's default handler; on failure tells the
    // user where to find it and stays open.
    void open_path(const QString& path);

    QPushButton* done_button;
    QPushButton* file_button;
    QPushButton* location_button;
};
