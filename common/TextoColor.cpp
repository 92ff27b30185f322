#include "common/TextoColor.h"

#include <utility>

namespace {

// The standard colour names and their values.
const std::pair<const char*, TColor> kNombres[] = {
    {"clBlack", 0x000000},      {"clMaroon", 0x000080},  {"clGreen", 0x008000},  {"clOlive", 0x008080},
    {"clNavy", 0x800000},       {"clPurple", 0x800080},  {"clTeal", 0x808000},   {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},     {"clRed", 0x0000FF},     {"clLime", 0x00FF00},   {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},       {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00},   {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6}, {"clCream", 0xF0FBFF}, {"clMedGray", 0xA4A0A0}};

}  // namespace

bool TextoAColor(const QString& Texto, TColor& Color) {
  const QString t = Texto.trimmed();
  if (t.isEmpty()) return false;
  for (const auto& [nombre, valor] : kNombres) {
    if (t.compare(QLatin1String(nombre), Qt::CaseInsensitive) == 0) {
      Color = valor;
      return true;
    }
  }
  bool ok = false;
  const qlonglong n = t.startsWith(QLatin1Char('$')) ? t.mid(1).toLongLong(&ok, 16) : t.toLongLong(&ok);
  if (!ok || n < 0 || n > 0xFFFFFFFFLL) return false;
  Color = static_cast<TColor>(n);
  return true;
}

QString ColorATexto(TColor Color) {
  for (const auto& [nombre, valor] : kNombres)
    if (valor == Color) return QLatin1String(nombre);
  return QStringLiteral("$%1").arg(Color, 8, 16, QLatin1Char('0')).toUpper();
}
