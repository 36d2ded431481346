#pragma once
// The About window: credits, contact lines and the download link of the plan document. It is
// created hidden at start-up, shown modally by the main window and hidden again when closed;
// the link label keeps its hover size between showings. Its controls are made at the first
// showing, since most runs of the program never open it.

#include <QDialog>

class QLabel;
class QPushButton;
class QTextEdit;

namespace miretan {

class TForm3 : public QDialog {
    Q_OBJECT

public:
    static constexpr int kLinkPoints = 8;
    static constexpr int kLinkHoverPoints = 9;
    static constexpr int kOuterWidth = 314;
    static constexpr int kOuterHeight = 266;

    explicit TForm3(QWidget* parent = nullptr);

    // Makes the controls now if they are not there yet; showing the window does it too.
    void BuildContents();
    void setVisible(bool visible) override;

    void FormCreate();
    void Label1MouseMove();
    void FormMouseMove();
    void Label1Click();

protected:
    virtual void OpenAddress(const QString& address);

    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetLinkLook(int points);

    QTextEdit* RichEdit1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    bool sized_ = false;
};

}  // namespace miretan
