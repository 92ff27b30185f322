// Screen 147 on the client companies of a temporary installation (local
// engine): its defaults, the period field shown only for the state listing
// and titled by the periodicity, the refusal of an incomplete selection,
// the amounts listing of the Modelo 130 with its column titles, double
// header and the partners indented under their company, the state listing
// of the Modelo 110 with its period line and a listing date of 0, and the
// company that cannot be read named after the listing.

#include <gtest/gtest.h>

#include <memory>

#include "accounting/Asientos.h"
#include "accounting/ParametrosEmpresa.h"
#include "controls/Entrada.h"
#include "listings/data/DisenoListado.h"
#include "listings/data/Informe.h"
#include "listings/data/SalidasListado.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/EntradaConsulta.h"
#include "support/AplicacionPrueba.h"
#include "support/EmpresasClientesPrueba.h"
#include "support/Entorno.h"
#include "support/MensajesGuionados.h"
#include "support/TrabajoLocalPrueba.h"
#include "tax/batch/P147.h"

namespace {

// Drives the form with the clock held at 15 July 2015 and a 2015 period stored, and collects the
// listings handed to the preview hook in previews. A test opens the form with Abrir, fills in the
// selection and fires Barra1Funcion(1); the captured report, the form's report objects and the
// scripted messages are then compared with the stored records. Abrir has to come first, since f is
// null until then.
class F147Control : public TEmpresasClientesPrueba {
 protected:
  void SetUp() override {
    TEmpresasClientesPrueba::SetUp();
    FijarReloj(QDateTime(QDate(2015, 7, 15), QTime(10, 0)));
    // The accounting period the listing is asked for, in the current company.
    TValoresAsiento periodo;
    periodo.Valor(QStringLiteral("NOM"), QStringLiteral("Ejercicio 2015"));
    periodo.Valor(QStringLiteral("INI"), 20150101);
    periodo.Valor(QStringLiteral("FIN"), 20151231);
    periodo.Valor(QStringLiteral("MON"), 2);
    ASSERT_NO_THROW(periodo.GrabarConClave(20, {QStringLiteral("2015")}));
    // The hook holds a pointer to this fixture, so it must be cleared before the fixture goes
    // away.
    EstablecerPreviewListado([this](const TDatosReport& d) { previews << d; });
  }
  // The hook goes first so that nothing more is captured, then the form while the base's
  // installation still stands, then the clock, and the base last.
  void TearDown() override {
    EstablecerPreviewListado({});
    f.reset();
    FijarReloj(MomentoPrueba());
    TEmpresasClientesPrueba::TearDown();
  }
  // The ASSERT leaves just this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
  // before using a form that did not activate.
  void Abrir() {
    f = std::make_unique<TF147>();
    ASSERT_TRUE(MostrarActiva(f.get()));
  }
  // Trimestre may stay 0 for the amounts listing; the state listing refuses 0. The year matches
  // the key of the period stored in SetUp.
  void Seleccionar(int Modelo, int Tipo, int Trimestre = 0) {
    f->Ejercicio->setValor(QStringLiteral("2015"));
    f->Modelo->setValor(Modelo);
    f->TipoListado->setValor(Tipo);
    f->Trimestre->setValor(Trimestre);
  }
  // Joins the texts of the last captured listing with bars, so finding "a|b" also proves that the
  // two texts are neighbours. With nothing captured it gives an empty string.
  QString Textos() const {
    QStringList t;
    if (!previews.isEmpty())
      for (const TPaginaBandas& p : previews.last().Paginas) t << p.Textos();
    return t.join(QLatin1Char('|'));
  }
  TTrabajoLocalPrueba trabajo;
  std::unique_ptr<TF147> f;
  QList<TDatosReport> previews;
};

TEST_P(F147Control, ValoresInicialesYElPeriodoSoloParaLaSituacion) {
  ASSERT_NO_FATAL_FAILURE(Abrir());
  EXPECT_EQ(f->Ejercicio->Valor().toString().trimmed(), ParametrosActual().PeriodoDefecto.trimmed());
  EXPECT_EQ(f->Fecha->Valor().toInt(), 20150715);
  EXPECT_EQ(f->Periodicidad->Ve(), 1);
  EXPECT_EQ(f->TipoListado->Ve(), kImportesPorPeriodo);
  // isVisibleTo asks about the field relative to the form, so the answer does not hang on the
  // window being on screen.
  EXPECT_FALSE(f->Trimestre->isVisibleTo(f.get()));
  EXPECT_TRUE(f->PrimerPaso);
  f->Periodicidad->setValor(2);
  f->TipoListado->setValor(kSituacionModelos);
  // The change handler is called by hand once both values are in place, because the title it sets
  // depends on the periodicity as well.
  f->TipoListadoSalidaconCambio();
  EXPECT_TRUE(f->Trimestre->isVisibleTo(f.get()));
  EXPECT_EQ(f->Trimestre->Titulo(), QStringLiteral("Mes"));
  f->Periodicidad->setValor(1);
  f->TipoListadoSalidaconCambio();
  EXPECT_EQ(f->Trimestre->Titulo(), QStringLiteral("Trimestre"));
  f->TipoListado->setValor(kImportesPorPeriodo);
  f->TipoListadoSalidaconCambio();
  EXPECT_FALSE(f->Trimestre->isVisibleTo(f.get()));
}

TEST_P(F147Control, SinDatosNoSeLista) {
  struct Caso {
    const char* Ejercicio;
    int Modelo, Tipo, Trimestre;
  };
  // One gap per row: no model, no year, and a state listing whose quarter is 0. The first two use
  // the amounts listing, where a quarter of 0 is no reason to refuse.
  const Caso casos[] = {{"2015", 0, kImportesPorPeriodo, 0}, {"", kControl110, kImportesPorPeriodo, 0},
                        {"2015", kControl115, kSituacionModelos, 0}};
  ASSERT_NO_FATAL_FAILURE(Abrir());
  for (const Caso& c : casos) {
    f->Ejercicio->setValor(QString::fromLatin1(c.Ejercicio));
    f->Modelo->setValor(c.Modelo);
    f->TipoListado->setValor(c.Tipo);
    f->Trimestre->setValor(c.Trimestre);
    Mensajes().Limpiar();
    f->Barra1Funcion(1);
    EXPECT_EQ(Mensajes().Textos(), QStringList({"Faltan datos para comenzar listado|"})) << c.Modelo;
  }
  EXPECT_TRUE(previews.isEmpty());
}

TEST_P(F147Control, LosImportesDel130ConLosSociosBajoSuEmpresa) {
  for (const auto& [num, nombre] : {std::pair{1, "Pérez García, María"}, std::pair{2, "López Ruiz, Juan"},
                                    std::pair{3, "Sanz Gil, Ana"}})
    ASSERT_NO_FATAL_FAILURE(Grabar(QStringLiteral("EMP1"), 33, {QStringLiteral("1"), QString::number(num)},
                                   {{QStringLiteral("NOMCOM"), QString::fromUtf8(nombre)},
                                    {QStringLiteral("SOCIO"), QStringLiteral("*")}}));
  // These two amounts must come out side by side in the company's line: 1234.5 and 246.9 as
  // "1.234,50|246,90".
  ASSERT_NO_FATAL_FAILURE(Grabar(QStringLiteral("EMP1"), 98, {"2015", "1", "1"},
                                 {{QStringLiteral("CAS1"), 1234.5}, {QStringLiteral("CAS14"), 246.9}}));
  ASSERT_NO_FATAL_FAILURE(Abrir());
  Seleccionar(kControl130, kImportesPorPeriodo);
  Mensajes().Limpiar();
  f->Barra1Funcion(1);
  ASSERT_EQ(previews.size(), 1) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(previews[0].Titulo, QStringLiteral("Control Modelos 130"));
  EXPECT_EQ(f->Informe1->Linea1, QStringLiteral("2015"));
  EXPECT_TRUE(f->Informe1->DobleCabecera);
  EXPECT_EQ(f->Informe1->TextoDobleCabecera, TextoDobleCabeceraControl());
  QStringList titulos;
  // Mark 5 of a design line carries the column title; the state listing's test reads mark 4 for
  // the field name.
  for (const QString& l : previews[0].DisenoListado) titulos << ValorMarca(l, 5);
  EXPECT_EQ(titulos.mid(2), QStringList({"Ingresos", "Cuota", "Ingresos", "Cuota", "Ingresos", "Cuota", "Ingresos",
                                         "Cuota"}));
  EXPECT_EQ(titulos.first(), QStringLiteral("Empresa"));
  const QString t = Textos();
  EXPECT_TRUE(t.contains(QStringLiteral("EMP1. MUÑOZ & HIJOS, S.L."))) << t.toStdString();
  EXPECT_TRUE(t.contains(QStringLiteral("1. Pérez García, María"))) << t.toStdString();
  EXPECT_TRUE(t.contains(QStringLiteral("3. Sanz Gil, Ana"))) << t.toStdString();
  // The company's line first, then its partners in number order.
  EXPECT_LT(t.indexOf(QStringLiteral("EMP1. MUÑOZ")), t.indexOf(QStringLiteral("1. Pérez García")));
  // The second partner has no contains check of its own: if it were missing, indexOf would give
  // -1, which cannot be greater than the first partner's position, and this line would fail.
  EXPECT_LT(t.indexOf(QStringLiteral("1. Pérez García")), t.indexOf(QStringLiteral("2. López Ruiz")));
  EXPECT_LT(t.indexOf(QStringLiteral("2. López Ruiz")), t.indexOf(QStringLiteral("3. Sanz Gil")));
  EXPECT_TRUE(t.contains(QStringLiteral("1.234,50|246,90"))) << t.toStdString();
  // The company registered without a database is named, not lost.
  ASSERT_EQ(Mensajes().Textos().size(), 1);
  EXPECT_TRUE(Mensajes().Textos().first().startsWith(QStringLiteral("Contabilidades no incluidas en el listado|")));
  EXPECT_TRUE(Mensajes().Textos().first().contains(QStringLiteral("EMP1B")));
}

TEST_P(F147Control, LaSituacionDel110DelTrimestre) {
  // The key's second part, 2, is the quarter selected below.
  ASSERT_NO_FATAL_FAILURE(Grabar(QStringLiteral("EMP2"), 199, {"2015", "2", "1"},
                                 {{QStringLiteral("CAS28"), 531.0}, {QStringLiteral("FECLIS"), 20150710},
                                  {QStringLiteral("FECFIC"), 20150712}}));
  ASSERT_NO_FATAL_FAILURE(Abrir());
  Seleccionar(kControl110, kSituacionModelos, 2);
  f->Fecha->setValor(0);
  f->Barra1Funcion(1);
  ASSERT_EQ(previews.size(), 1) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(previews[0].Titulo, QStringLiteral("Control Modelos 110"));
  EXPECT_EQ(f->Informe2->Linea2, QStringLiteral("Trimestre 2"));
  // A date of 0 becomes eight blanks, not a printed zero or the day's date.
  EXPECT_EQ(f->Informe2->Fecha, QString(8, QLatin1Char(' ')));
  QStringList campos;
  for (const QString& l : previews[0].DisenoListado) campos << ValorMarca(l, 4);
  EXPECT_EQ(campos, QStringList({"EMP", "NOM", "BAS1", "GRA", "FECLIS", "FECFIC"}));
  const QString t = Textos();
  // Follows the columns from BAS1 on: 531.0 as 531,00, the asterisk under GRA, then 20150710 and
  // 20150712 as day/month/year.
  EXPECT_TRUE(t.contains(QStringLiteral("531,00|*|10/07/2015|12/07/2015"))) << t.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Local, F147Control, ::testing::Values(mbLocal), NombreMotorClientes);

}  // namespace
