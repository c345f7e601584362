#pragma once

#include "base/Errors.h"

#include <QDockWidget>

#include <array>
#include <optional>

class GLWidget;
class ModelClass;
class ViewHost;

/// A dock panel that shows or edits one aspect of the active model.
class ToolPanel : public QDockWidget {
public:
    /// Refills the widgets from the active model, which it does not change.
    virtual void initFields() {}

protected:
    ToolPanel(QWidget* parent, GLWidget& view) : QDockWidget(parent), m_view(view) {}

    template <typename Form>
    void build(Form& form)
    {
        form.setupUi(this);
        applyCompactLook();
    }

    GLWidget& view() const { return m_view; }
    ViewHost& host() const;
    ModelClass& model() const;

    /// Shows the warning when an operation found nothing, and any other failure as what it is.
    void reportNoResult(errors status, const QString& title, const QString& warning);

private:
    void applyCompactLook();

    GLWidget& m_view;
};

/// The finite number in a field. A text that is `shown` as the interface writes it stands for
/// `shown` itself, so that a value which nobody edited loses no digits.
std::optional<double> readNumber(const QString& text, double shown);

/// Keeps widgets from signalling while a panel fills them.
template <typename... Objects>
[[nodiscard]] auto blockSignalsOf(Objects*... objects)
{
    return std::array{QSignalBlocker(objects)...};
}
