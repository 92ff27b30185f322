#include "common/CodigosPagina.h"

namespace {

// Windows-1252 bytes 0x80 to 0x9F; 0 where the page leaves the byte
// undefined. The other bytes are the code points of ISO-8859-1.
constexpr char16_t kWindows1252[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The byte of a character, or -1 when the page has none.
int byteDe(char32_t c, TCodigoPagina pagina) {
  if (pagina == TCodigoPagina::Iso88591) return c <= 0xFF ? static_cast<int>(c) : -1;
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  for (int i = 0; i < 32; ++i) {
    if (kWindows1252[i] != 0 && kWindows1252[i] == c) return 0x80 + i;
  }
  return -1;
}

}  // namespace

QByteArray CodificarTexto(const QString& Texto, TCodigoPagina Pagina, int* NoEscritos,
                          char Sustituto) {
  QByteArray bytes;
  bytes.reserve(Texto.size());
  int perdidos = 0;
  const QList<uint> puntos = Texto.toUcs4();
  for (uint punto : puntos) {
    const int byte = byteDe(punto, Pagina);
    if (byte < 0) {
      ++perdidos;
      bytes.append(Sustituto);
    } else {
      bytes.append(static_cast<char>(byte));
    }
  }
  if (NoEscritos) *NoEscritos = perdidos;
  return bytes;
}

QString DecodificarTexto(const QByteArray& Bytes, TCodigoPagina Pagina) {
  QString texto;
  texto.reserve(Bytes.size());
  for (char b : Bytes) {
    const auto byte = static_cast<unsigned char>(b);
    if (Pagina == TCodigoPagina::Windows1252 && byte >= 0x80 && byte < 0xA0) {
      const char16_t c = kWindows1252[byte - 0x80];
      texto.append(QChar(c == 0 ? char16_t(0xFFFD) : c));
    } else {
      texto.append(QChar(byte));
    }
  }
  return texto;
}
