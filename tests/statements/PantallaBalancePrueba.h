/*
 * A test fixture, templated on the screen class, that builds a complete company in the local
 * engine before each test and dismantles it afterwards. SetUp fills tables, parameters, period,
 * entries, closing and definitions, but opens no screen. A test then calls Abrir, plus Impreso
 * when it checks printed output, and reads results back through Filas410, EnPagina or the recorded
 * viewer calls. Parameters, periods, main data and messages are process-wide, so they are reset at
 * both ends of a test.
 */
#pragma once
// The worked example under a balance-sheet screen of the 2010 forms (local
// engine): the ledger files of the shipped catalogue, period "2015" posted
// and closed by the closing engine, the definitions of kinds 14, 16 and 17
// with the example's accounts; the screen opened and active. With
// Impreso, the installation's files under a root of the test's own and
// the PDF viewer recorded.

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/InformesRave.h"
#include "app/VisorPDF.h"
#include "controls/Entrada.h"
#include "platform/db/ConexionBD.h"
#include "platform/report/ModeloInforme.h"
#include "recordbar/EntradaConsulta.h"
#include "support/AplicacionPrueba.h"
#include "support/EjemploEstados.h"
#include "support/EmpresaPantalla.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/TablasCatalogo.h"
#include "support/widgets/DialogoModal.h"

namespace balance_prueba {

// Amounts are compared as whole cents, so binary fractions can't upset an equality: 339.52 gives
// 33952.
inline qint64 C(double v) { return std::llround(v * 100); }

inline void Reiniciar() {
  ParametrosActual().Reiniciar();
  ReiniciarPeriodos();
  DatosPrincipal().Reiniciar();
  Mensajes().Limpiar();
}

template <class TPantalla>
class PantallaBalance : public ::testing::Test {
 protected:
  void SetUp() override {
    const QList<int> ficheros = {1, 2, 3, 4, 5, 6, 7, 9, 16, 19, 20, 21, 22, 23, 24, 25, 27, 49, 404, 410, 411, 412,
                                 413, 415, 449};
    for (int f : ficheros) tablas_catalogo::ColumnasInstaladas(f);
    Reiniciar();
    e = std::make_unique<TEmpresaPantalla>(mbLocal);
    e->App().Moneda = MoEuros;
    e->App().AnchuraPantalla = 1920;
    e->App().AlturaPantalla = 1080;
    for (int f : ficheros)
      for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(f),
                                                          tablas_catalogo::ColumnasInstaladas(f), false))
        e->Conexion()->Ejecutar(s);
    // This local p hides the fixture's screen pointer p until SetUp ends.
    TParametrosActual& p = ParametrosActual();
    p.DigitosPlan = 8;
    p.DigitosAuxiliar = 4;
    p.PeriodoDefecto = QStringLiteral("2015");
    p.SerieAutomatica = QStringLiteral("AUT");
    p.Nombre = QStringLiteral("Muñoz & Hijos, S.L.");
    p.CIF = QStringLiteral("B12345674");
    p.EMail = QStringLiteral("conta@example.com");
    e->Insertar(4, {{"COD", "A"}, {"NOM", "Serie A"}});
    e->Insertar(4, {{"COD", "AUT"}, {"NOM", "Automáticos"}});
    // The period row goes in before the periods are initialised, and before the entries and the
    // closing that name it.
    e->Insertar(20, PeriodoEjemploEstados(QStringLiteral("2015")));
    InicializarPeriodosLeidos();
    AsientosEjemploEstados(QStringLiteral("2015"));
    QString error;
    // A failure here leaves SetUp at once; GoogleTest then skips the test body but still runs
    // TearDown.
    ASSERT_TRUE(GenerarCierreEjemploEstados(QStringLiteral("2015"), error)) << error.toStdString();
    QList<TDefinicionEjemplo> d = DefinicionesEjemploEstados();
    d << DefinicionesBalancesEjemploEstados();
    for (const TDefinicionEjemplo& x : d)
      e->Insertar(9, {{"TIP", x.Tipo}, {"NUM", x.Numero}, {"CTAS", QString::fromLatin1(x.Cuentas)}, {"CONTRA", ""}});
    // Whatever the closing reported is dropped, so a test sees just the messages raised after
    // setup.
    Mensajes().Limpiar();
  }
  void Impreso() {
    raiz = std::make_unique<TRaizTemporal>();
    raiz->CopiarInstalacion();
    SituarEnRaiz(e->App(), *raiz);
    e->App().IPDescargas.clear();
    e->App().RutaTemporalesC = raiz->Ruta(QStringLiteral("TEMP")) + QStringLiteral("/");
    e->App().PDFReader = false;
    // The callback holds this, so TearDown has to replace it before the fixture dies.
    EstablecerVisorPDF([this](const TDatosVisorPDF& d) { visor << d; });
  }
  // A failed assertion returns from Abrir alone, and the calling test carries on unless it checks
  // HasFatalFailure.
  void Abrir() {
    p = std::make_unique<TPantalla>();
    ASSERT_TRUE(MostrarActiva(p.get()));
  }
  // The screen goes before the company it was opened on, and the temporary root last, since the
  // company's paths point into it. Resetting a pointer that Abrir or Impreso never filled does
  // nothing.
  void TearDown() override {
    EstablecerVisorPDF({});
    ReiniciarInformesRave();
    p.reset();
    e.reset();
    raiz.reset();
    Reiniciar();
  }
  // Each row reads box=cents with the trimmed text joined on directly: box 101 with 12.50 and text
  // "x" gives "101=1250x".
  QStringList Filas410(int Documento) {
    QStringList r;
    for (const QVariantList& f :
         e->Conexion()
             ->Ejecutar(QStringLiteral("SELECT CAS,IMP,TEX FROM \"EMP1410\" WHERE DOC=? ORDER BY CAS"), {Documento})
             .Filas)
      r << QStringLiteral("%1=%2%3").arg(f[0].toInt()).arg(C(f[1].toDouble())).arg(f[2].toString().trimmed());
    return r;
  }
  // The text an item of the loaded project holds, or "<ninguno>".
  static QString EnPagina(int Pagina, const QString& Item) {
    // Each lookup is guarded by the one before, so "<ninguno>" means some level was absent, while
    // an item with empty text returns an empty string.
    TProyectoInforme* p = ProyectoRaveActual();
    TInformeDefinido* i = p ? p->Informe(QStringLiteral("Balance")) : nullptr;
    TPaginaInforme* pg = i ? i->Pagina(QStringLiteral("Pagina%1").arg(Pagina)) : nullptr;
    TElementoInforme* t = pg ? pg->Elemento(Item, TTipoElemento::Texto) : nullptr;
    return t ? t->Texto : QStringLiteral("<ninguno>");
  }
  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<TPantalla> p;
  std::unique_ptr<TRaizTemporal> raiz;
  QList<TDatosVisorPDF> visor;
};

}  // namespace balance_prueba
