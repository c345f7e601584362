#pragma once

#include "blocks/ValueRange.h"
#include "panels/ToolPanel.h"

#include <memory>

namespace Ui {
class FunctionControl;
}

/// Chooses the function to show, and keeps only the cells in a range of it.
class FunctionControl final : public ToolPanel {
    Q_OBJECT

public:
    FunctionControl(QWidget* parent, GLWidget& view);
    ~FunctionControl() override;

    void initFields() override;

private:
    void listFunctions();
    void showWholeRange();
    void ChangeFunc(bool inCells);
    void ChangeView(int function);
    ValueRange correctedRange();
    void apply();
    void showAllCells();
    void cutByRange(const ValueRange& range);

    std::unique_ptr<Ui::FunctionControl> m_ui;
};
