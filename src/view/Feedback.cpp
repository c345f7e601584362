#include "view/Feedback.h"

#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

void scrollWhenTooTall(QMessageBox& box, const QRect& screen)
{
    auto* label = box.findChild<QLabel*>("qt_msgbox_label");
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    const int tallest = screen.height() * 4 / 5;
    if (!label || !grid || box.sizeHint().height() <= tallest)
        return;
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidgetResizable(true);
    const QSize text = label->sizeHint();
    const int rest = box.sizeHint().height() - text.height();
    delete grid->replaceWidget(label, area);
    area->setWidget(label);
    area->setMinimumSize(text.width() + area->verticalScrollBar()->sizeHint().width(),
                         tallest - rest);
}

void showPlainMessage(const QString& text)
{
    QMessageBox box;
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    scrollWhenTooTall(box, box.screen()->availableGeometry());
    box.exec();
}

std::optional<int> askMaterial(QWidget* parent, const QString& title, const QString& label,
                               int proposed)
{
    constexpr int kLargestMaterial = 21474444;
    bool accepted = false;
    const int number =
        QInputDialog::getInt(parent, title, label, proposed, 0, kLargestMaterial, 1, &accepted);
    return accepted ? std::optional(number) : std::nullopt;
}
