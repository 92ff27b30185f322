#include "common/CodigosPagina.h"

namespace {

// Windows-1252 bytes 0x80 to 0x9F; 0 where the page leaves the byte
// undefined. The other bytes are the code points of ISO-8859-1.
constexpr char16_t kWindows1252[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// IBM code page 850 bytes 0x80 to 0xFF (the published table of the page);
// below 0x80 it is ASCII.
constexpr char16_t kIbm850[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};

// The byte of a character, or -1 when the page has none.
int byteDe(char32_t c, TCodigoPagina pagina) {
  if (pagina == TCodigoPagina::Iso88591) return c <= 0xFF ? static_cast<int>(c) : -1;
  if (pagina == TCodigoPagina::Ibm850) {
    if (c < 0x80) return static_cast<int>(c);
    for (int i = 0; i < 128; ++i)
      if (kIbm850[i] == c) return 0x80 + i;
    return -1;
  }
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
  // One character per byte, written in place (a file of entries runs to
  // millions of bytes).
  QString texto(Bytes.size(), Qt::Uninitialized);
  QChar* destino = texto.data();
  for (char b : Bytes) {
    const auto byte = static_cast<unsigned char>(b);
    if (Pagina == TCodigoPagina::Ibm850 && byte >= 0x80) {
      *destino++ = QChar(kIbm850[byte - 0x80]);
    } else if (Pagina == TCodigoPagina::Windows1252 && byte >= 0x80 && byte < 0xA0) {
      const char16_t c = kWindows1252[byte - 0x80];
      *destino++ = QChar(c == 0 ? char16_t(0xFFFD) : c);
    } else {
      *destino++ = QChar(byte);
    }
  }
  return texto;
}
