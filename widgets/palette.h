#pragma once
// The colours and font families of the screens, each written once. The colours are the system's
// form colours, named by what they look like; a screen names a role where it gives one a meaning.
// The sizes stay with each control: they are its design. On Linux the metric-compatible
// Liberation fonts stand in for Arial and Times New Roman (Debian package fonts-liberation2).

#include <QColor>
#include <QString>

namespace abaquix {

namespace couleurs {

inline constexpr QColor gris(0xC0, 0xC0, 0xC0);
inline constexpr QColor grisfoncé(0x50, 0x50, 0x50);
inline constexpr QColor marine(0x00, 0x00, 0x80);
inline constexpr QColor bleu(0x00, 0x00, 0xC0);
inline constexpr QColor sarcelle(0x00, 0x80, 0x80);
inline constexpr QColor turquoise(0x00, 0xC0, 0xC0);
inline constexpr QColor cyan(0x00, 0xFF, 0xFF);
inline constexpr QColor vertfoncé(0x00, 0x60, 0x00);
inline constexpr QColor olive(0xC0, 0xC0, 0x00);
inline constexpr QColor jaune(0xFF, 0xFF, 0x00);
inline constexpr QColor jaunepâle(0xFF, 0xFF, 0x80);
inline constexpr QColor orangefoncé(0xC0, 0x40, 0x00);
inline constexpr QColor rougefoncé(0xC0, 0x00, 0x00);
inline constexpr QColor rouge(0xFF, 0x00, 0x00);
inline constexpr QColor saumon(0xFF, 0x80, 0x80);
inline constexpr QColor violet(0xC0, 0x00, 0xC0);

// The pictures of a pupil's facts and marks: colours that stay apart for a colour-blind reader
// (Okabe and Ito's set) and in grey on paper.
inline constexpr QColor vermillon(0xD5, 0x5E, 0x00);
inline constexpr QColor bleuprofond(0x00, 0x5A, 0x96);
inline constexpr QColor vertbleu(0x00, 0x9E, 0x73);
inline constexpr QColor jaunesoleil(0xF0, 0xE4, 0x42);
inline constexpr QColor pourpre(0xCC, 0x79, 0xA7);
inline constexpr QColor grisclair(0xE8, 0xE8, 0xE8);

} // namespace couleurs

namespace polices {

inline const QString arial = QStringLiteral("Arial");
inline const QString timesnewroman = QStringLiteral("Times New Roman");

} // namespace polices

} // namespace abaquix
