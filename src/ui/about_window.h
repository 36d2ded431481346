// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The About window: credits, contact lines and the download link of the plan document. It is
// created hidden at start-up, shown modally by the main window and hidden again when closed;
// the link label keeps its hover size between showings. Its controls are made at the first
// showing, since most runs of the program never open it.
//
// The code names each control for what it does; tests and accessibility tools find it by its
// object name:
//
//   object name  member         handler
//   Form3        AboutWindow    OnBackgroundHovered
//   RichEdit1    creditsText_
//   Label1       downloadLink_  OnLinkHovered, OnLinkClicked
//   BitBtn1      closeButton_   QDialog::reject
//   VersionLabel versionLabel_  (the program's version, beside the close button)
//   LicenceLabel licenceLabel_  (the program's licence, on the close button's other side)

#include <QDialog>

class QLabel;
class QPushButton;
class QTextEdit;

namespace miretan {

class AboutWindow : public QDialog {
    Q_OBJECT

public:
    static constexpr int kLinkPoints = 8;
    static constexpr int kLinkHoverPoints = 9;
    static constexpr int kOuterWidth = 314;
    static constexpr int kOuterHeight = 266;

    explicit AboutWindow(QWidget* parent = nullptr);

    // Makes the controls now if they are not there yet; showing the window does it too.
    void BuildContents();
    void setVisible(bool visible) override;

    void OnLinkHovered();        // the link takes its hover size
    void OnBackgroundHovered();  // the link takes its resting size again
    void OnLinkClicked();        // opens the plan document's download address

protected:
    virtual void OpenAddress(const QString& address);

    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;  // the interface's language
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetLinkLook(int points);
    void RetranslateContents();

    QTextEdit* creditsText_ = nullptr;
    QLabel* downloadLink_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QLabel* versionLabel_ = nullptr;
    QLabel* licenceLabel_ = nullptr;
};

}  // namespace miretan
