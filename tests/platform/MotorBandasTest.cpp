// The band engine's measure of texts: whatever way it takes (by pieces or
// whole, kept or fresh), a width is the font's own measure of the text;
// and a wrapping cell's text, cut to the lines its band holds, never drawn
// over the next row.

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>

#include "platform/report/InformeBandas.h"
#include "platform/report/MotorBandas.h"
#include "support/TextosSobrepuestos.h"

namespace {

QFont Fuente(const QString& Nombre, double Puntos, bool Negrita, bool Cursiva) {
  QFont f(Nombre);
  f.setPixelSize(qMax(1, qRound(Puntos * kUnidadesPulgada / 72.0)));
  f.setBold(Negrita);
  f.setItalic(Cursiva);
  return f;
}

TEST(MotorBandas, ElAnchoDeUnTextoEsElDeSuFuente) {
  struct TFuente {
    const char* Nombre;
    double Puntos;
    bool Negrita, Cursiva;
  };
  const TFuente fuentes[] = {{"Liberation Sans", 8, false, false}, {"Arial", 7.5, true, false},
                             {"DejaVu Sans", 10, false, true},      {"Courier New", 9, false, false},
                             {"Times New Roman", 12, true, true}};
  // Kerning pairs (AV, To, Wa, LT, yo), ligatures (fi, ffi, fl), digits and
  // amounts, accents, spaces at the ends, a tab, characters beyond Latin-1
  // and a text that holds a pair met earlier in another.
  const QStringList textos = {
      QStringLiteral("AVATAR"),          QStringLiteral("Total (3 registros)"), QStringLiteral("Wally LTyo"),
      QStringLiteral("oficina fiel ffi"), QStringLiteral("4300000001"),          QStringLiteral("1.234.567,89"),
      QStringLiteral("-0,05"),            QStringLiteral("Ñandú, café, pingüino"), QStringLiteral("  dos  "),
      QStringLiteral("a\tb"),             QStringLiteral("€ 12,00"),             QStringLiteral("Página 12"),
      QStringLiteral("TOTAL AV. 7"),      QString(),                             QStringLiteral("ΩЖ ﬁ"),
      QStringLiteral("1/2 «x» ¿y?"),      QStringLiteral("31/12/2015")};
  for (const TFuente& f : fuentes) {
    const QFontMetricsF metricas(Fuente(QString::fromLatin1(f.Nombre), f.Puntos, f.Negrita, f.Cursiva));
    for (int vuelta = 0; vuelta < 2; ++vuelta)
      for (const QString& t : textos)
        EXPECT_EQ(AnchoTextoReport(QString::fromLatin1(f.Nombre), f.Puntos, f.Negrita, f.Cursiva, t),
                  metricas.horizontalAdvance(t))
            << f.Nombre << " " << f.Puntos << " \"" << qPrintable(t) << "\" vuelta " << vuelta;
  }
}

// A detail band of one wrapping name cell (left 0, width Ancho) and a
// code cell right of it, over the rows given.
struct TCasoAjuste {
  const char* Nombre;
  double AltoBanda;
  double Ancho;
  const char* Texto;
  int Marcas;             // name marks of the first row
  bool Entero;            // the whole text in one mark
  bool Envuelve;          // that mark wraps when drawn
  bool Auto = false;      // the name cell's width follows its text
};

class AjusteCelda : public ::testing::TestWithParam<TCasoAjuste> {};

TEST_P(AjusteCelda, ElTextoCabeEnSuFilaYNuncaPisaLaSiguiente) {
  const TCasoAjuste& c = GetParam();
  TInformeBandas r;
  for (TBandaReport* b : r.Bandas())
    if (b != &r.BandadeDetalle) b->Habilitada = false;
  r.BandadeDetalle.Nombre = QStringLiteral("BandadeDetalle");
  r.BandadeDetalle.Fuente = QStringLiteral("Arial");
  r.BandadeDetalle.Puntos = 7;
  r.BandadeDetalle.Alto = c.AltoBanda;
  TCeldaReport nombre = NuevaCelda(TClaseCelda::Dato, QStringLiteral("Nombre"), 1, 0, 3);
  nombre.Campo = QStringLiteral("NOM");
  nombre.Ajustar = true;
  nombre.Ancho = c.Ancho;
  nombre.AutoAjuste = c.Auto;
  TCeldaReport codigo = NuevaCelda(TClaseCelda::Dato, QStringLiteral("Codigo"), 2, c.Ancho + 10, 3);
  codigo.Campo = QStringLiteral("COD");
  codigo.AutoAjuste = true;
  r.BandadeDetalle.Celdas << nombre << codigo;
  const QStringList nombres{QString::fromUtf8(c.Texto), QStringLiteral("Ventas de mercaderías"),
                            QString::fromUtf8(c.Texto)};
  int fila = 0;
  TEventosReport e;
  e.Primera = [&] { fila = 0; };
  e.Fin = [&] { return fila >= nombres.size(); };
  e.Siguiente = [&] { ++fila; };
  e.Valor = [&](const QString& Campo) {
    return Campo == QLatin1String("NOM") ? QVariant(nombres[fila]) : QVariant(QString::number(70000000 + fila));
  };
  const QList<TPaginaBandas> paginas = PrepararInformeBandas(r, e);
  ASSERT_EQ(paginas.size(), 1);
  const TPaginaBandas& p = paginas[0];
  EXPECT_EQ(TextosSobrepuestos(p), QStringList()) << c.Nombre;
  // The name's marks of the first row, top down, inside the row's band.
  QList<const TMarcaPagina*> primeras;
  const double arriba = p.Control(QStringLiteral("Codigo"))->Caja.top() - 3;
  for (const TMarcaPagina& m : p.Marcas)
    if (m.Nombre == QLatin1String("Nombre") && m.Caja.top() < arriba + c.AltoBanda) primeras << &m;
  ASSERT_EQ(primeras.size(), c.Marcas) << c.Nombre;
  QStringList partes;
  for (const TMarcaPagina* m : primeras) {
    EXPECT_LE(m->Caja.bottom(), arriba + c.AltoBanda + 1e-6) << c.Nombre;
    EXPECT_LE(ZonaDibujada(*m).bottom(), arriba + c.AltoBanda + 0.5) << c.Nombre << " " << m->Cadena.toStdString();
    partes << m->Cadena;
  }
  const QString texto = QString::fromUtf8(c.Texto);
  if (c.Entero) {
    EXPECT_EQ(partes, QStringList{texto}) << c.Nombre;
    EXPECT_EQ(primeras[0]->Ajustar, c.Envuelve) << c.Nombre;
  } else {
    // The lines kept are the text's first words, in order.
    EXPECT_TRUE(texto.startsWith(partes.join(QLatin1Char(' ')))) << c.Nombre << " " << partes.join('|').toStdString();
    EXPECT_LT(partes.join(QLatin1Char(' ')).size(), texto.size()) << c.Nombre;
    for (const TMarcaPagina* m : primeras) EXPECT_FALSE(m->Ajustar) << c.Nombre;
    // The last line kept reaches its cell's edge: with the next letter
    // (but at the text's own break) it would not fit.
    const qsizetype fin = partes.join(QLatin1Char(' ')).size();
    if (fin < texto.size() && texto.at(fin) != QLatin1Char('\n')) {
      qsizetype siguiente = fin;
      while (siguiente < texto.size() && texto.at(siguiente).isSpace()) ++siguiente;
      const QString mas = texto.mid(fin - partes.last().size(), siguiente + 1 - (fin - partes.last().size()));
      EXPECT_GT(AnchoTextoReport(QStringLiteral("Arial"), 7, false, false, mas.trimmed()), c.Ancho)
          << c.Nombre << " " << mas.toStdString();
    }
  }
  // The next row's name stands whole.
  EXPECT_NE(p.Marca(QStringLiteral("Ventas de mercaderías")), nullptr) << c.Nombre;
}

INSTANTIATE_TEST_SUITE_P(
    MotorBandas, AjusteCelda,
    ::testing::Values(
        // A 60-character name in a 150-unit column of a 25-unit row: one line.
        TCasoAjuste{"Largo", 25, 150, "Bancos e instituciones de crédito c/c vista, euros, en la UE", 1, false, false},
        // A double-spaced row holds two of its lines.
        TCasoAjuste{"DobleEspacio", 50, 150, "Bancos e instituciones de crédito c/c vista, euros, en la UE", 2, false,
                    false},
        // Lines broken by the text itself.
        TCasoAjuste{"SaltoPropio", 25, 400, "Primera línea\nsegunda línea", 1, false, false},
        // A name that fits is printed whole on its one line, never wrapped
        // by the device's own measure.
        TCasoAjuste{"Cabe", 25, 700, "Bancos e instituciones de crédito c/c vista, euros, en la UE", 1, true, false},
        // A cell whose width follows its text: the same.
        TCasoAjuste{"AnchoDelTexto", 25, 150, "Bancos e instituciones de crédito c/c vista, euros, en la UE", 1, true,
                    false, true},
        // A text that fits wrapped in a tall row keeps its wrapping mark.
        TCasoAjuste{"CabeAjustado", 50, 150, "Bancos e instituciones de crédito", 1, true, true}),
    [](const ::testing::TestParamInfo<TCasoAjuste>& i) { return std::string(i.param.Nombre); });

// A page band's fixed label cut to the two lines its band holds keeps both
// lines, in their places, on every page, as on the first.
TEST(MotorBandas, UnRotuloCortadoADosLineasLasConservaEnCadaPagina) {
  TInformeBandas r;
  for (TBandaReport* b : r.Bandas())
    if (b != &r.BandadeCabecera && b != &r.BandadeDetalle) b->Habilitada = false;
  r.BandadeCabecera.Nombre = QStringLiteral("BandadeCabecera");
  r.BandadeDetalle.Nombre = QStringLiteral("BandadeDetalle");
  for (TBandaReport* b : {&r.BandadeCabecera, &r.BandadeDetalle}) {
    b->Fuente = QStringLiteral("Arial");
    b->Puntos = 7;
  }
  r.BandadeCabecera.Alto = 38;
  r.BandadeDetalle.Alto = 25;
  TCeldaReport rotulo = NuevaCelda(TClaseCelda::Etiqueta, QStringLiteral("Rotulo"), 0, 0, 3);
  rotulo.Texto = QString::fromUtf8("Saldos de las cuentas de crédito a la fecha del ejercicio anterior");
  rotulo.Ajustar = true;
  rotulo.Ancho = 100;
  r.BandadeCabecera.Celdas << rotulo;
  TCeldaReport codigo = NuevaCelda(TClaseCelda::Dato, QStringLiteral("Codigo"), 1, 0, 3);
  codigo.Campo = QStringLiteral("COD");
  codigo.AutoAjuste = true;
  r.BandadeDetalle.Celdas << codigo;
  int fila = 0;
  TEventosReport e;
  e.Primera = [&] { fila = 0; };
  e.Fin = [&] { return fila >= 200; };
  e.Siguiente = [&] { ++fila; };
  e.Valor = [&](const QString&) { return QVariant(QString::number(70000000 + fila)); };
  const QList<TPaginaBandas> paginas = PrepararInformeBandas(r, e);
  ASSERT_GE(paginas.size(), 3);
  // The label's lines on a page, with their places from the page's top.
  const auto lineas = [](const TPaginaBandas& p) {
    QStringList r;
    for (const TMarcaPagina& m : p.Marcas)
      if (m.Nombre == QLatin1String("Rotulo")) r << QStringLiteral("%1@%2").arg(m.Cadena).arg(m.Caja.top());
    return r;
  };
  const QStringList primera = lineas(paginas[0]);
  ASSERT_EQ(primera.size(), 2) << primera.join('|').toStdString();
  EXPECT_TRUE(rotulo.Texto.startsWith(primera[0].section(QLatin1Char('@'), 0, 0))) << primera[0].toStdString();
  for (const TPaginaBandas& p : paginas) {
    EXPECT_EQ(lineas(p).join('|').toStdString(), primera.join('|').toStdString()) << p.Numero;
    EXPECT_EQ(TextosSobrepuestos(p), QStringList()) << p.Numero;
  }
}

}  // namespace
