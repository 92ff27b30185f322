/*
 * Walks the entry fields under a form by object name and moves their values to and from two
 * shapes: the list of typed cells and the box map that the totals are computed on. The walk finds
 * the entry children and keeps those whose name ClaveCampo390 accepts, with the type and number
 * parsed from it. The last functions only build name lists and box sets for the 2010 form and
 * touch no screen.
 */
#include "tax/vat/CamposModelo390.h"

#include <QHash>
#include <QObject>

#include "controls/Entrada.h"

namespace {

struct TCampo {
  TEntrada* Entrada;
  TClaveCelda390 Clave;
};

// A null form gives an empty list, so the functions built on this one do nothing with it. The
// search is made again at each call, so no list has to be kept up to date as fields are created.
QList<TCampo> Campos(const QObject* Formulario) {
  QList<TCampo> r;
  if (!Formulario) return r;
  for (TEntrada* e : Formulario->findChildren<TEntrada*>()) {
    TClaveCelda390 k;
    if (ClaveCampo390(e->objectName(), k)) r << TCampo{e, k};
  }
  return r;
}

// The type in the field's name decides the type of the value: dates and integers fall to the
// default and become long long.
QVariant ValorCampo(const TCampo& c) {
  const QVariant v = c.Entrada->Valor();
  switch (c.Clave.Tipo) {
    case tcTexto390: return v.toString();
    case tcImporte390:
    case tcNumero390: return v.toDouble();
    default: return v.toLongLong();
  }
}

}  // namespace

QList<TEntrada*> CamposModelo390(const QObject* Formulario) {
  QList<TEntrada*> r;
  for (const TCampo& c : Campos(Formulario)) r << c.Entrada;
  return r;
}

TCeldas390 CeldasDeCampos390(const QObject* Formulario) {
  TCeldas390 r;
  for (const TCampo& c : Campos(Formulario)) r << TCelda390{c.Clave.Tipo, c.Clave.Numero, ValorCampo(c)};
  return r;
}

// Indexing the names first makes each cell one lookup. A field that no cell names keeps its old
// value.
void CeldasACampos390(QObject* Formulario, const TCeldas390& Celdas) {
  QHash<QString, TEntrada*> porNombre;
  for (const TCampo& c : Campos(Formulario)) porNombre.insert(c.Entrada->objectName(), c.Entrada);
  for (const TCelda390& c : Celdas)
    if (TEntrada* e = porNombre.value(NombreCampo390(c.Tipo, c.Numero))) e->setValor(c.Valor);
}

void LimpiarCampos390(QObject* Formulario) {
  for (const TCampo& c : Campos(Formulario))
    c.Entrada->setValor(c.Clave.Tipo == tcTexto390 ? QVariant(QString()) : QVariant(0));
}

TCasillas390 CasillasDeCampos390(const QObject* Formulario) {
  TCasillas390 k;
  for (const TCampo& c : Campos(Formulario)) {
    const int n = c.Clave.Numero;
    // Boxes above these limits stay out of the map, as do dates and integers. CasillasACampos390
    // repeats the same limits, and the two must agree.
    if (c.Clave.Tipo == tcImporte390 && n <= 1000) k.Importes[n] = c.Entrada->Valor().toDouble();
    if (c.Clave.Tipo == tcNumero390 && n <= 60) k.Numeros[n] = c.Entrada->Valor().toDouble();
    if (c.Clave.Tipo == tcTexto390 && n <= 100) k.Textos[n] = c.Entrada->Valor().toString();
  }
  return k;
}

void CasillasACampos390(QObject* Formulario, const TCasillas390& k) {
  for (const TCampo& c : Campos(Formulario)) {
    const int n = c.Clave.Numero;
    // Only a changed value is written: an unchanged field keeps its text.
    if (c.Clave.Tipo == tcImporte390 && n <= 1000 && c.Entrada->Valor().toDouble() != k.Importes[n])
      c.Entrada->setValor(k.Importes[n]);
    if (c.Clave.Tipo == tcNumero390 && n <= 60 && c.Entrada->Valor().toDouble() != k.Numeros[n])
      c.Entrada->setValor(k.Numeros[n]);
    if (c.Clave.Tipo == tcTexto390 && n <= 100 && c.Entrada->Valor().toString() != k.Textos[n])
      c.Entrada->setValor(k.Textos[n]);
  }
}

// Importe with {{84, 86}, {92, 92}} gives Importe84, Importe85, Importe86 and Importe92. A range
// whose start is above its end adds nothing.
QStringList SerieCampos390(const char* Prefijo, std::initializer_list<std::pair<int, int>> Rangos) {
  QStringList l;
  for (const auto& [desde, hasta] : Rangos)
    for (int n = desde; n <= hasta; ++n) l << QLatin1String(Prefijo) + QString::number(n);
  return l;
}

QSet<int> TotalesModelo390_2010(int SumaResultados) {
  return {33,  34,  47,  48,  49,  50,  51,  52,  53,  54,  55,  56,  57,  58,  59,  64,
          65,  84,  86,  94,  108, 155, 172, 189, 512, 513, 520, 521, 597, 598, SumaResultados};
}

QSet<int> SinTotalesModelo390_2010() { return {64, 65, 115, 116, 906, 907, 908, 909, 927, 928, 929, 934}; }

QStringList CamposPagina6Modelo390_2010(int SumaResultados) {
  return SerieCampos390("Importe", {{84, 86},
                                    {92, 108},
                                    {110, 110},
                                    {112, 112},
                                    {227, 228},
                                    {524, 524},
                                    {SumaResultados, SumaResultados}}) +
         SerieCampos390("Numero", {{1, 5}});
}

QStringList CamposPagina7Modelo390_2010() {
  return SerieCampos390("Texto", {{46, 50}, {55, 59}, {64, 68}}) +
         SerieCampos390("Importe", {{109, 109},
                                    {111, 111},
                                    {113, 113},
                                    {115, 116},
                                    {230, 232},
                                    {523, 523},
                                    {906, 909},
                                    {927, 929},
                                    {934, 934}}) +
         SerieCampos390("Numero", {{47, 51}});
}
