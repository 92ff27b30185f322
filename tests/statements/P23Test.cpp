// Screen 23, the abbreviated profit and loss account, on the worked
// example (local engine): the boxes computed to the cent, document 6 with
// its first box always and never a box the screen lacks, the Modelo 200
// breakdown of line 5 with its subtotal, the previous-year buttons with
// "Solo ejercicio actual" ticked, the corporate-tax hand-over and the
// warning of a saved return, and printing over the shipped form. The
// engine under it is tested on both engines in tests/statements/data.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <tuple>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/InformesRave.h"
#include "app/VisorPDF.h"
#include "controls/BotonGrafico.h"
#include "controls/Entrada.h"
#include "platform/db/ConexionBD.h"
#include "platform/report/ModeloInforme.h"
#include "recordbar/EntradaConsulta.h"
#include "statements/P23.h"
#include "statements/P67A.h"
#include "statements/data/RecargaImpuesto.h"
#include "support/AplicacionPrueba.h"
#include "support/EjemploEstados.h"
#include "support/EmpresaPantalla.h"
#include "support/EmpresaPrueba.h"
#include "support/MensajesGuionados.h"
#include "support/PdfPrueba.h"
#include "support/RaizTemporal.h"
#include "support/TablasCatalogo.h"
#include "support/widgets/DialogoModal.h"
#include "support/widgets/Teclado.h"

namespace {

using namespace Teclado;

qint64 C(double v) { return std::llround(v * 100); }

const QList<int> kFicheros = {1, 2, 3, 4, 5, 6, 7, 9, 16, 19, 20, 21, 22, 23, 24, 25, 27, 49, 404, 410, 411, 412, 413, 415, 449};

void Reiniciar() {
  ParametrosActual().Reiniciar();
  ReiniciarPeriodos();
  DatosPrincipal().Reiniciar();
  Mensajes().Limpiar();
}

const QString kGrabado = QStringLiteral("El documento ha quedado grabado|");
const QString kImpuesto =
    QStringLiteral("El impuesto de sociedades del ejercicio está grabado|Para aplicar los cambios deberá recalcularlo");

class PerdidasAbreviado : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int f : kFicheros) tablas_catalogo::ColumnasInstaladas(f);
    Reiniciar();
    e = std::make_unique<TEmpresaPantalla>(mbLocal);
    e->App().Moneda = MoEuros;
    e->App().AnchuraPantalla = 1920;
    e->App().AlturaPantalla = 1080;
    for (int f : kFicheros)
      for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(f),
                                                          tablas_catalogo::ColumnasInstaladas(f), false))
        e->Conexion()->Ejecutar(s);
    // The corporate-tax boxes, read by the warning of a saved return.
    e->CrearFichero(140, {empresa_prueba::Texto("ANO", 4), empresa_prueba::Entero("CAS"), empresa_prueba::Real("IMP")},
                    {QStringLiteral("ANO"), QStringLiteral("CAS")});
    TParametrosActual& p = ParametrosActual();
    p.DigitosPlan = 8;
    p.DigitosAuxiliar = 4;
    p.PeriodoDefecto = QStringLiteral("2015");
    p.SerieAutomatica = QStringLiteral("AUT");
    p.Nombre = QStringLiteral("Muñoz & Hijos, S.L.");
    p.CIF = QStringLiteral("B12345674");
    e->Insertar(4, {{"COD", "A"}, {"NOM", "Serie A"}});
    e->Insertar(4, {{"COD", "AUT"}, {"NOM", "Automáticos"}});
    e->Insertar(20, PeriodoEjemploEstados(QStringLiteral("2015")));
    InicializarPeriodosLeidos();
    AsientosEjemploEstados(QStringLiteral("2015"));
    QString error;
    ASSERT_TRUE(GenerarCierreEjemploEstados(QStringLiteral("2015"), error)) << error.toStdString();
    for (const TDefinicionEjemplo& d : DefinicionesEjemploEstados())
      e->Insertar(9, {{"TIP", d.Tipo}, {"NUM", d.Numero}, {"CTAS", QString::fromLatin1(d.Cuentas)}, {"CONTRA", ""}});
    // The abbreviated profit and loss of the example: kind 15.
    for (const auto& [num, ctas] : {std::pair{1, "70"}, {4, "60,61"}, {6, "64"}})
      e->Insertar(9, {{"TIP", 15}, {"NUM", num}, {"CTAS", QString::fromLatin1(ctas)}, {"CONTRA", ""}});
    // The shipped form under a root of the test's own, the viewer recorded.
    raiz.CopiarInstalacion();
    SituarEnRaiz(e->App(), raiz);
    e->App().IPDescargas.clear();
    e->App().RutaTemporalesC = raiz.Ruta(QStringLiteral("TEMP")) + QStringLiteral("/");
    e->App().PDFReader = false;
    EstablecerVisorPDF([this](const TDatosVisorPDF& d) { visor << d; });
    Mensajes().Limpiar();
  }
  void Abrir() {
    p = std::make_unique<TF23>();
    ASSERT_TRUE(MostrarActiva(p.get()));
  }
  void TearDown() override {
    EstablecerVisorPDF({});
    ReiniciarInformesRave();
    p.reset();
    e.reset();
    Reiniciar();
  }
  QStringList Filas410() {
    QStringList r;
    for (const QVariantList& f :
         e->Conexion()->Ejecutar(QStringLiteral("SELECT CAS,IMP,TEX FROM \"EMP1410\" ORDER BY CAS")).Filas)
      r << QStringLiteral("%1=%2%3").arg(f[0].toInt()).arg(C(f[1].toDouble())).arg(f[2].toString().trimmed());
    return r;
  }
  // The text an item of the loaded project's "PyG" holds, or "<ninguno>".
  static QString EnPagina(const QString& Item) {
    TProyectoInforme* pr = ProyectoRaveActual();
    TInformeDefinido* i = pr ? pr->Informe(QStringLiteral("PyG")) : nullptr;
    TPaginaInforme* pg = i ? i->Pagina(QStringLiteral("Pagina1")) : nullptr;
    TElementoInforme* t = pg ? pg->Elemento(Item, TTipoElemento::Texto) : nullptr;
    return t ? t->Texto : QStringLiteral("<ninguno>");
  }
  TRaizTemporal raiz;
  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<TF23> p;
  QList<TDatosVisorPDF> visor;
};

TEST_F(PerdidasAbreviado, EjemploAlCentimoYDocumento6) {
  Abrir();
  EXPECT_EQ(p->windowTitle(), QStringLiteral("Pérdidas y ganancias oficial abreviado"));
  EXPECT_EQ(p->Cuaderno, nullptr);
  EXPECT_TRUE(p->EjercicioCerrado);
  EXPECT_EQ(p->Documento, 6);
  for (const auto& [campo, centimos] :
       {std::pair{"C01AC", 200010}, {"C04AC", -121033}, {"C06AC", -45025}, {"C12AC", 33952}, {"C18AC", 0},
        {"C19AC", 33952}, {"C21AC", 33952}, {"C25AC", 0}, {"C29AC", 0}, {"C01AN", 0}})
    EXPECT_EQ(C(p->Importe(QString::fromLatin1(campo))), centimos) << campo;
  EXPECT_EQ(p->Campo("C24AC")->Titulo(), QStringLiteral("a) Imputación de subvenciones y donaciones "));
  EXPECT_EQ(p->Campo("C23AC")->Titulo(), QStringLiteral("12. Diferencia negativa de combinaciones de negocio"));
  for (const char* c : {"C30AC", "C58AC", "C65AN"}) {
    ASSERT_NE(p->Campo(c), nullptr) << c;
    EXPECT_FALSE(p->Campo(c)->isVisibleTo(p.get())) << c;
  }
  for (const char* c : {"C12AC", "C18AC", "C19AC", "C21AC"}) EXPECT_TRUE(p->Campo(c)->EtiquetaNegrita()) << c;
  EXPECT_GT(p->Campo("C24AC")->x(), p->Campo("C25AC")->x());
  for (const char* c : {"C66AC", "C30NO", "C29NO"}) EXPECT_EQ(p->Campo(c) == nullptr, c != std::string("C29NO")) << c;
  ASSERT_EQ(p->Botones.size(), 12);
  for (int k = 0; k < 12; ++k) {
    EXPECT_EQ(p->Botones[k]->objectName(), QStringLiteral("Boton%1").arg(k + 1));
    EXPECT_EQ(p->Botones[k]->Tag(), k < 6 ? k + 1 : k + 5);
    EXPECT_TRUE(p->Botones[k]->isVisibleTo(p.get()));
  }
  p->Barra1Funcion(1);
  EXPECT_EQ(Mensajes().Textos(), QStringList{kGrabado});
  EXPECT_EQ(Filas410(), (QStringList{"1=200010", "4=-121033", "6=-45025", "12=33952", "19=33952", "21=33952"}));
}

// A stored document reloads its breakdown boxes and notes; rows naming no
// box (66, 1066) are skipped; an all-zero statement still stores box 1.
TEST_F(PerdidasAbreviado, DocumentoLeidoYPrimeraCasilla) {
  e->Insertar(410, {{"EJE", "2015"}, {"DOC", 6}, {"CAS", 66}, {"IMP", 5.0}});
  e->Insertar(410, {{"EJE", "2015"}, {"DOC", 6}, {"CAS", 59}, {"IMP", 7.5}});
  e->Insertar(410, {{"EJE", "2015"}, {"DOC", 6}, {"CAS", 1065}, {"IMP", 2.25}});
  e->Insertar(410, {{"EJE", "2015"}, {"DOC", 6}, {"CAS", 2005}, {"TEX", "N3"}});
  Abrir();
  EXPECT_EQ(C(p->Importe("C59AC")), 750);
  EXPECT_EQ(C(p->Importe("C65AN")), 225);
  EXPECT_EQ(C(p->Importe("C01AC")), 0);
  EXPECT_EQ(p->Campo("C05NO")->Text(), QStringLiteral("N3"));
  EXPECT_FALSE(p->ModificadaAnterior);
  p->setImporte("C59AC", 0);
  p->setImporte("C65AN", 0);
  p->Campo("C05NO")->setText(QString());
  p->CalcularTotales();
  p->Barra1Funcion(1);
  EXPECT_EQ(Filas410(), QStringList{"1=0"});
}

// Line 5 through the dialog: boxes 2 and 3 at 100 and 50, box 4
// (outside the subtotal) typed 20; the line takes 170, the results rise
// by it. Closing untouched changes nothing.
TEST_F(PerdidasAbreviado, DesgloseDeLaLinea5) {
  Abrir();
  p->setImporte("C30AC", 100);
  p->setImporte("C31AC", 50);
  AlMostrarseModal([](QWidget*) { Pulsar(Qt::Key_Escape); });
  p->Boton1Click(p->Botones.at(0));
  EXPECT_EQ(C(p->Importe("C59AC")), 0);
  EXPECT_EQ(C(p->Importe("C05AC")), 0);
  AlMostrarseModal([](QWidget* v) {
    auto* d = qobject_cast<TF67A*>(v);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Panel->title(), QStringLiteral("Otros ingresos de explotación"));
    EXPECT_EQ(d->NumeroCasillas, 4);
    EXPECT_EQ(C(d->Casilla(1)->Valor().toDouble()), 15000);
    EXPECT_FALSE(d->Casilla(1)->isEnabled());
    EXPECT_EQ(d->Casilla(2)->Titulo(), QStringLiteral("    Ingresos por arrendamientos"));
    EXPECT_EQ(d->Casilla(4)->Titulo(), QStringLiteral("Subvenciones de explotación incorporadas"));
    d->Casilla(4)->Foco();
    Teclear(QStringLiteral("20"));
    Pulsar(Qt::Key_Escape);
  });
  p->Boton1Click(p->Botones.at(0));
  EXPECT_EQ(C(p->Importe("C59AC")), 15000);
  EXPECT_EQ(C(p->Importe("C32AC")), 2000);
  EXPECT_EQ(C(p->Importe("C05AC")), 17000);
  for (const char* c : {"C12AC", "C19AC", "C21AC"}) EXPECT_EQ(C(p->Importe(c)), 33952 + 17000) << c;
  EXPECT_EQ(C(p->Importe("C05AN")), 0);
}

// Line 6's dialog holds box 58 "Provisiones", which the line adds.
TEST_F(PerdidasAbreviado, DesgloseDeLaLinea6ConProvisiones) {
  Abrir();
  AlMostrarseModal([](QWidget* v) {
    auto* d = qobject_cast<TF67A*>(v);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->NumeroCasillas, 7);
    EXPECT_EQ(d->Casilla(7)->Titulo(), QStringLiteral("Provisiones"));
    d->Casilla(1)->Foco();
    Teclear(QStringLiteral("-400"));
    d->Casilla(7)->Foco();
    Teclear(QStringLiteral("-50,25"));
    Pulsar(Qt::Key_Escape);
  });
  p->Boton1Click(p->Botones.at(1));
  EXPECT_EQ(C(p->Importe("C58AC")), -5025);
  EXPECT_EQ(C(p->Importe("C06AC")), -45025);
  EXPECT_EQ(C(p->Importe("C21AC")), 33952);
}

// With "Solo ejercicio actual" ticked the previous-year buttons still open
// the dialog, on the (zero) previous-year boxes, and write only those.
TEST_F(PerdidasAbreviado, SoloActualLosBotonesAnterioresAbren) {
  Abrir();
  p->SoloActual->setValor(QStringLiteral("*"));
  p->Recalcular(true);
  EXPECT_EQ(C(p->Importe("C01AN")), 0);
  bool abierto = false;
  AlMostrarseModal([&abierto](QWidget* v) {
    auto* d = qobject_cast<TF67A*>(v);
    ASSERT_NE(d, nullptr);
    abierto = true;
    EXPECT_EQ(d->Panel->title(), QStringLiteral("Deterioros"));
    EXPECT_EQ(d->NumeroCasillas, 10);
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(C(d->Casilla(k)->Valor().toDouble()), 0) << k;
    d->Casilla(2)->Foco();
    Teclear(QStringLiteral("-10"));
    Pulsar(Qt::Key_Escape);
  });
  TBotonGrafico* b = p->Botones.at(11);
  EXPECT_EQ(b->Tag(), 16);
  p->Boton1Click(b);
  EXPECT_TRUE(abierto);
  EXPECT_EQ(C(p->Importe("C50AN")), -1000);
  EXPECT_EQ(C(p->Importe("C64AN")), -1000);
  EXPECT_EQ(C(p->Importe("C17AN")), -1000);
  EXPECT_EQ(C(p->Importe("C21AN")), -1000);
  EXPECT_EQ(C(p->Importe("C17AC")), 0);
}

// A ledger calculation refills the definition lines, hidden 30 to 58
// included, and leaves the dialog's subtotals 59 to 65 as they were.
TEST_F(PerdidasAbreviado, LosSubtotalesSeQuedanEnUnCalculo) {
  Abrir();
  p->setImporte("C30AC", 12);
  p->setImporte("C59AC", 5);
  p->setImporte("C65AN", 6);
  p->Campo("C01NO")->setText(QStringLiteral("N1"));
  p->Recalcular(true);
  EXPECT_EQ(C(p->Importe("C30AC")), 0);
  EXPECT_EQ(C(p->Importe("C59AC")), 500);
  EXPECT_EQ(C(p->Importe("C65AN")), 600);
  EXPECT_EQ(C(p->Importe("C21AC")), 33952);
  // A period load empties the notes before it computes.
  p->CargarPeriodo();
  EXPECT_TRUE(p->Campo("C01NO")->Text().isEmpty());
}

// Typed mode (program "VEROVA"): no definition is read and nothing is
// summed; the previous year is last year's document 6, its current-year
// rows only, and the document can be saved.
TEST_F(PerdidasAbreviado, SinContabilidadElAnteriorDelDocumento) {
  e->Insertar(20, {{"COD", "2016"}, {"NOM", "Ejercicio 2016"}, {"INI", 20160101}, {"FIN", 20161231}, {"CER", ""},
                   {"MES", ""}, {"MON", 2}, {"ANT", "2015"}});
  e->Insertar(410, {{"EJE", "2015"}, {"DOC", 6}, {"CAS", 1}, {"IMP", 100.0}});
  e->Insertar(410, {{"EJE", "2015"}, {"DOC", 6}, {"CAS", 59}, {"IMP", 5.0}});
  e->Insertar(410, {{"EJE", "2015"}, {"DOC", 6}, {"CAS", 1004}, {"IMP", -7.0}});
  e->Insertar(410, {{"EJE", "2015"}, {"DOC", 6}, {"CAS", 2001}, {"TEX", "N9"}});
  ParametrosActual().PeriodoDefecto = QStringLiteral("2016");
  InicializarPeriodosLeidos();
  e->App().Aplicacion = QStringLiteral("VEROVA");
  Mensajes().Responder(false);
  Abrir();
  // The previous document's notes are offered; declined here.
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Existen notas de memoria en el ejercicio anterior|"
                                             "Confirme si desea traspasarlas a este ejercicio"});
  EXPECT_TRUE(p->Campo("C01NO")->Text().isEmpty());
  Mensajes().Limpiar();
  EXPECT_TRUE(p->SinContabilidad());
  EXPECT_TRUE(p->EjercicioCerrado);
  for (const auto& [campo, centimos] : {std::pair{"C01AN", 10000}, {"C59AN", 500}, {"C04AN", 0}, {"C21AN", 10000},
                                        {"C01AC", 0}, {"C21AC", 0}})
    EXPECT_EQ(C(p->Importe(QString::fromLatin1(campo))), centimos) << campo;
  p->setImporte("C01AC", 40);
  p->CalcularTotales();
  p->Barra1Funcion(1);
  EXPECT_EQ(Mensajes().Textos(), QStringList{kGrabado});
  QStringList filas2016;
  for (const QVariantList& f :
       e->Conexion()->Ejecutar(QStringLiteral("SELECT CAS,IMP FROM \"EMP1410\" WHERE EJE='2016' ORDER BY CAS")).Filas)
    filas2016 << QStringLiteral("%1=%2").arg(f[0].toInt()).arg(C(f[1].toDouble()));
  EXPECT_EQ(filas2016, (QStringList{"1=4000", "12=4000", "19=4000", "21=4000", "1001=10000", "1012=10000",
                                    "1019=10000", "1021=10000", "1059=500"}));
}

class RecargaFalsa : public IRecargaImpuestoSociedades {
 public:
  void LeerImpuesto(bool Recalcular) override { llamadas << Recalcular; }
  void setModeloModificado(bool m) override { modificado = m; }
  QList<bool> llamadas;
  bool modificado = false;
};

// Opened by the return of 2011: a save reloads it and clears the hand-over.
TEST_F(PerdidasAbreviado, AbiertoPorUnaDeclaracionLaRecargaAlGrabar) {
  RecargaFalsa r;
  RegistrarRecargaImpuesto(2011, &r);
  DatosPrincipal().AnoSOCPaso = 2011;
  DatosPrincipal().AnoSOCActual = QStringLiteral("2015");
  e->Insertar(140, {{"ANO", "2015"}, {"CAS", 1}, {"IMP", 100.0}});
  Abrir();
  EXPECT_EQ(p->Periodo->Valor().toString().trimmed(), "2015");
  EXPECT_EQ(p->AnoSOCPaso, 2011);
  p->Barra1Funcion(1);
  EXPECT_EQ(r.llamadas, QList<bool>{true});
  EXPECT_TRUE(r.modificado);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_EQ(DatosPrincipal().AnoSOCPaso, 0);
  RegistrarRecargaImpuesto(2011, nullptr);
}

// From the menu: the warning of a saved return after a save that wrote and
// after a delete; none without the return.
TEST_F(PerdidasAbreviado, AvisoDelImpuestoGrabado) {
  Abrir();
  p->Barra1Funcion(1);
  EXPECT_EQ(Mensajes().Textos(), QStringList{kGrabado});
  e->Insertar(140, {{"ANO", "2015"}, {"CAS", 1}, {"IMP", 100.0}});
  Mensajes().Limpiar();
  p->Barra1Funcion(1);
  EXPECT_EQ(Mensajes().Textos(), (QStringList{kGrabado, kImpuesto}));
  Mensajes().Limpiar();
  Mensajes().Responder(true);
  p->Barra1Funcion(2);
  EXPECT_EQ(Mensajes().Textos(), (QStringList{"Confirme que desea borrar el documento|",
                                              "El documento ha quedado borrado|", kImpuesto}));
  EXPECT_TRUE(Filas410().isEmpty());
}

// Every item the screen sets is on the page "PyG" of the abbreviated pack
// (no "Error en la etiqueta" window), amounts in the Spanish form, zeros
// blank, hidden boxes never printed; function 6 gives a one-page PDF.
TEST_F(PerdidasAbreviado, ImprimeSuPagina) {
  Abrir();
  p->Campo("C06NO")->setText(QStringLiteral("14"));
  p->setImporte("C30AC", 3);
  p->Formato = 0;
  p->ListarModelo();
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  for (const auto& [item, texto] :
       {std::pair{"EtiC01AC", "2.000,10"}, {"EtiC04AC", "-1.210,33"}, {"EtiC21AC", "339,52"}, {"EtiC02AC", ""},
        {"EtiC18AC", ""}, {"EtiC06NO", "14"}, {"EtiC29AC", ""}, {"EtiC01AN", ""}, {"EtiAno1", "2015"},
        {"EtiNif", "B12345674"}, {"EtiEuros", "<ninguno>"}, {"EtiC30AC", "<ninguno>"}})
    EXPECT_EQ(EnPagina(QString::fromLatin1(item)), QString::fromUtf8(texto)) << item;
  p->Barra1Funcion(6);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  ASSERT_EQ(visor.size(), 1);
  const QString pdf = visor.first().FicheroPDF;
  EXPECT_EQ(PaginasPdf(pdf), 1);
  if (!HayPdfATexto()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  const QString texto = TextoPdf(pdf);
  EXPECT_TRUE(texto.contains(QStringLiteral("339,52"))) << texto.toStdString();
  EXPECT_TRUE(texto.contains(QStringLiteral("CUENTA DE PÉRDIDAS Y GANANCIAS ABREVIADA"))) << texto.toStdString();
}

}  // namespace
