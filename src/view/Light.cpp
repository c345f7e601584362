/*
 * Keeps an on/off flag for each entry of a constant table of white lights and hands both to
 * OpenGL's fixed-function lighting. The menu's actions change a flag through switchLight, which
 * stores it and emits changedLights; OpenGL learns of the change at the next applyLights. One
 * number serves as the index in the table, the index of the flag and the offset from GL_LIGHT0.
 */
#include "view/Light.h"

#include "base/OpenGL.h"

#include <QCoreApplication>
#include <QMenu>

namespace {

/// A white directional light.
struct LightSource {
    const char* name;
    Float3 direction;
    float ambient;
    float diffuse;
    float specular;
    bool onAtStart;
};

constexpr std::array<LightSource, Light::kLightCount> kLights{{
    {QT_TRANSLATE_NOOP("GLWidget", "Monochrome"), {0, 0, 1}, 0.7F, 0.2F, 1, false},
    {QT_TRANSLATE_NOOP("GLWidget", "Front"), {0, 0, 1}, 0.25F, 0.15F, 0, true},
    {QT_TRANSLATE_NOOP("GLWidget", "Back"), {0, 0, -1}, 0.25F, 0.15F, 0, true},
    {QT_TRANSLATE_NOOP("GLWidget", "Top"), {1, 1, 1}, 0, 0.15F, 0.01F, true},
    {QT_TRANSLATE_NOOP("GLWidget", "TopRight"), {-1, -1, 0}, 0, 0.15F, 0.01F, true},
}};

void setIntensity(GLenum light, GLenum term, float intensity)
{
    const std::array color{intensity, intensity, intensity, 1.0F};
    glLightfv(light, term, color.data());
}

void apply(const LightSource& source, GLenum light)
{
    // The 0 in the fourth place makes the light directional, so x, y and z point towards it.
    // OpenGL transforms them by the model-view matrix that is current at this call.
    const std::array position{source.direction.x, source.direction.y, source.direction.z, 0.0F};
    glLightfv(light, GL_POSITION, position.data());
    setIntensity(light, GL_AMBIENT, source.ambient);
    setIntensity(light, GL_DIFFUSE, source.diffuse);
    setIntensity(light, GL_SPECULAR, source.specular);
}

} // namespace

Light::Light()
{
    std::ranges::transform(kLights, m_on.begin(), &LightSource::onAtStart);
}

void Light::fillMenu(QMenu& menu)
{
    for (int number = 0; number < kLightCount; ++number) {
        QAction* action =
            menu.addAction(QCoreApplication::translate("GLWidget", kLights[number].name));
        action->setCheckable(true);
        // Set before the connection is made, so that filling the menu does not run switchLight.
        action->setChecked(m_on[number]);
        connect(action, &QAction::toggled, this,
                [this, number](bool on) { switchLight(number, on); });
    }
}

void Light::initLighting()
{
    glEnable(GL_LIGHTING);
    glLightModelf(GL_LIGHT_MODEL_TWO_SIDE, 1);
    // A matrix that scales a model changes the length of its normals too; without this, zooming
    // would change the brightness.
    glEnable(GL_NORMALIZE);
}

void Light::applyLights() const
{
    for (int number = 0; number < kLightCount; ++number) {
        const GLenum light = GL_LIGHT0 + number;
        apply(kLights[number], light);
        if (m_on[number])
            glEnable(light);
        else
            glDisable(light);
    }
}

void Light::switchLight(int number, bool on)
{
    m_on[number] = on;
    emit changedLights();
}
