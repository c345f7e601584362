#pragma once

#include <QObject>

#include <array>

class QMenu;

/// The lights of the view, each of which the user switches on its own.
class Light : public QObject {
    Q_OBJECT

public:
    static constexpr int kLightCount = 5;

    Light();

    /// Adds one checkable action a light.
    void fillMenu(QMenu& menu);

    static void initLighting();
    /// The lights stay fixed to the eye, so the model-view matrix must be the identity.
    void applyLights() const;

signals:
    void changedLights();

private:
    void switchLight(int number, bool on);

    std::array<bool, kLightCount> m_on{};
};
