// Screen 53 on the local engine: a month without a saved return offered to
// be calculated into the four books' buffers (and a saved one read without
// the offer), the investment goods page only in December, the month and
// declaration-type checks, the issued line's surcharge from the company's
// rate positions, the refusals of the import, and the draft and the
// agency file made only from a return that was saved.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "data/Tablas.h"
#include "listings/data/Informe.h"
#include "listings/data/SalidasListado.h"
#include "platform/db/ClientDataSet.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "support/AplicacionPrueba.h"
#include "support/CommitQueFalla.h"
#include "support/EmpresaPantalla.h"
#include "support/EscritorioGuionado.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/TablasCatalogo.h"
#include "support/TrabajoLocalPrueba.h"
#include "support/widgets/Teclado.h"
#include "tax/vat/P53.h"
#include "tax/vat/P53A.h"
#include "platform/xlsx/HojaCalc.h"
#include "platform/xlsx/LectorXls.h"
#include "platform/xlsx/LectorXlsx.h"
#include "support/LibroMinimo.h"
#include "tax/data/vat/Importacion340.h"
#include "tax/data/vat/Modelo340.h"

namespace {

// The tests work the model 340 form TF53 and its import window TF53A against these tables, created
// anew for each test. A key of year, declaration type and month is read first; that fills the four
// detail buffers, from the saved return or by calculation from the invoices in table 6, and saving
// puts the return in table 420 and its issued lines in 421. Later steps take the buffers or saved
// rows to a file, a PDF or an import. The installed writer, the listing preview and the hook that
// opens the import are process-wide, so whoever sets one must put it back.
constexpr int kFicheros[] = {6, 76, 415, 420, 421, 422, 423, 424};

// Run at both ends of a test, so that neither an earlier test of another screen nor a failed one
// here leaves parameters or scripted answers behind.
void Reiniciar() {
  ParametrosActual().Reiniciar();
  DatosPrincipal().Reiniciar();
  Mensajes().Limpiar();
}

// Stands in for the program's writer and touches no disk. It answers true when opened so that the
// generation carries on, gathers the detail lines in the order they arrive, and copies the master
// record only at the end, when its fields are complete. The counter tells a run with no lines from
// no run at all.
class TEscritorFalso final : public TEscritorModelo340 {
 public:
  void InicializarMaestro340(RegistroMaestro340& m) override { m = RegistroMaestro340(); }
  bool AbrirFichero340(RegistroMaestro340&) override { return true; }
  void InicializarDetalle340(RegistroDetalle340& d) override { d = RegistroDetalle340(); }
  void GrabarDetalle340(RegistroMaestro340&, const RegistroDetalle340& d) override { detalles << d; }
  bool GenerarModelo340(RegistroMaestro340& m) override {
    maestro = m;
    ++generados;
    return true;
  }
  QList<RegistroDetalle340> detalles;
  RegistroMaestro340 maestro;
  int generados = 0;
};

class F53Modelo340 : public ::testing::Test {
 protected:
  void SetUp() override {
    Reiniciar();
    for (int f : kFicheros) tablas_catalogo::ColumnasInstaladas(f);
    raiz.CopiarInstalacion();
    e = std::make_unique<TEmpresaPantalla>(mbLocal);
    SituarEnRaiz(e->App(), raiz);
    e->App().Moneda = MoEuros;
    e->App().AnchuraPantalla = 1920;
    e->App().AlturaPantalla = 1080;
    for (int f : kFicheros)
      for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(f),
                                                          tablas_catalogo::ColumnasInstaladas(f), false))
        e->Conexion()->Ejecutar(s);
    TParametrosActual& p = ParametrosActual();
    p.CIF = QStringLiteral("B12345674");
    p.Nombre = QStringLiteral("Muñoz & Hijos, S.L.");
    p.RutaFicherosAEAT = agencia.path() + QLatin1Char('/');
    // The two lists are paired by position: 21 with 5.2, 10 with 1.4 and 4 with 0.5. The
    // parameters' tables are filled from index 1, hence the i + 1. The surcharge cases depend on
    // this pairing.
    const double iva[] = {21, 10, 4}, recargo[] = {5.2, 1.4, 0.5};
    for (int i = 0; i < 3; ++i) {
      p.TiposIVA[i + 1] = iva[i];
      p.TiposRecargo[i + 1] = recargo[i];
    }
    DatosPrincipal().AnoVersion2 = 2015;
    e->Insertar(415, {{"COD", "43000001"}, {"NIF", "B26636894"}, {"NOM", "Cliente Uno, S.A."}, {"TIPIDE", 1},
                      {"POS", 28001}, {"PAI", "ES"}});
    // April's invoice: 1000 at 21 per cent gives 210 of tax, so the issued book must show 1210.00.
    e->Insertar(6, {{"EJE", "2014"}, {"SER", "A"}, {"COD", 1}, {"ASI", 1}, {"FEC", 20140410}, {"FECFAC", 20140410},
                    {"ASITIP", 1}, {"TIPFAC", 1}, {"CLIPRO", "43000001"}, {"FAC", "F-001"}, {"BIVA1", 1000.0},
                    {"PIVA1", 21.0}, {"CIVA1", 210.0}, {"DOB", ""}});
    // December's invoice carries the INV340 mark, which takes it to book 4, the investment goods:
    // 500 plus 105 makes 605.00. Its month keeps it out of the April tests.
    e->Insertar(6, {{"EJE", "2014"}, {"SER", "A"}, {"COD", 2}, {"ASI", 2}, {"FEC", 20141210}, {"FECFAC", 20141210},
                    {"ASITIP", 2}, {"TIPFAC", 4}, {"CLIPRO", "43000001"}, {"FAC", "R-9"}, {"BIVA1", 500.0},
                    {"PIVA1", 21.0}, {"CIVA1", 105.0}, {"DOB", ""}, {"INV340", "*"}, {"CLAVE", 8}});
  }
  void TearDown() override {
    // The fake writer is a local of the test body and is already gone by now, so the pointer is
    // withdrawn before the form is destroyed.
    InstalarEscritorModelo340(nullptr);
    f.reset();
    e.reset();
    Reiniciar();
  }
  void Abrir() {
    f = std::make_unique<TF53>();
    ASSERT_TRUE(MostrarActiva(f.get()));
  }
  // Types the key, answering the calculation offer when one comes.
  void Leer(int Ano, int Tipo, int Periodo, bool Calcular = true) {
    // Messages are cleared first, so what a test finds afterwards comes from this read alone. The
    // answer has to be queued before the last key field is left, since that is when the offer
    // appears. A saved return raises no offer and needs no answer.
    Mensajes().Limpiar();
    Mensajes().Responder(Calcular);
    f->Ano->setValor(Ano);
    f->TipoDeclaracion->setValor(Tipo);
    f->TipoDeclaracionSalidaconCambio();
    f->Periodo->setValor(Periodo);
    f->Barra1->SalidaCampoClave(3, f->Periodo);
  }
  // Each line comes out as number, NIF, invoice and total, the total fixed at two decimals so that
  // 1210 compares as "1210.00". A buffer that is absent or closed gives the same empty list as a
  // book without lines. The walk leaves the buffer's cursor at the end.
  QStringList Libro(int n) const {
    QStringList r;
    TClientDataSet* d = f->Barra1->FicheroDetalle(n);
    if (!d || !d->Active()) return r;
    for (d->First(); !d->Eof(); d->Next())
      r << QStringLiteral("%1|%2|%3|%4")
               .arg(d->FieldByName("NUM")->AsInteger())
               .arg(d->FieldByName("NIF")->AsString().trimmed(), d->FieldByName("NUMFAC")->AsString().trimmed(),
                    QString::number(d->FieldByName("TOTFAC")->AsFloat(), 'f', 2));
    return r;
  }
  bool PestanaVisible(const char* Nombre) const {
    auto* l = f->findChild<QLabel*>(QLatin1String(Nombre));
    // isVisibleTo asks whether the label would show with the form, so the answer doesn't depend on
    // the window really being on screen.
    return l && l->isVisibleTo(f.get());
  }

  // The folders are declared before the company and the form, so they are removed after both have
  // let go of their files.
  TRaizTemporal raiz;
  TTrabajoLocalPrueba local;
  QTemporaryDir agencia;
  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<TF53> f;
};

TEST_F(F53Modelo340, UnMesSinGrabarSeCalculaEnLosLibros) {
  Abrir();
  Leer(2014, 1, 4);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList({"El modelo 340 del periodo no está grabado|¿Desea realizar el cálculo?"}));
  EXPECT_EQ(Libro(1), QStringList({"1|B26636894|F-001|1210.00"}));
  EXPECT_TRUE(Libro(4).isEmpty());
  // Saved, it is read again without the offer.
  ASSERT_TRUE(f->Barra1->Grabacion());
  EXPECT_EQ(e->Filas(421, QStringLiteral("ANO,TIPDEC,PER,NUM")).size(), 1);
  EXPECT_EQ(e->Filas(420, QStringLiteral("ANO,TIPDEC,PER")).size(), 1);
  // Empties the form, so that the lines found by the next read can come only from the saved rows.
  f->Barra1->NuevoMaestro();
  Leer(2014, 1, 4);
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(Libro(1), QStringList({"1|B26636894|F-001|1210.00"}));
}

TEST_F(F53Modelo340, DiciembreMuestraLosBienesDeInversion) {
  Abrir();
  // Dates are integers written as yyyymmdd, so dividing by 10000 leaves the year: 20150715 gives
  // 2015.
  EXPECT_EQ(f->Ano->Valor().toInt(), FechaHoy() / 10000);
  EXPECT_EQ(f->TipoDeclaracion->Valor().toInt(), 1);
  // Pages count from 0 and books from 1: page 3 shows book 4.
  EXPECT_FALSE(f->Cuaderno->isTabVisible(3));
  Leer(2014, 1, 12);
  EXPECT_TRUE(f->Cuaderno->isTabVisible(3));
  EXPECT_EQ(Libro(4), QStringList({"1|B26636894|R-9|605.00"}));
  EXPECT_TRUE(PestanaVisible("Pestana0ON"));
  for (const char* n : {"Pestana1OFF", "Pestana2OFF", "Pestana3OFF"}) EXPECT_TRUE(PestanaVisible(n)) << n;
  f->PestanaClick(3);
  EXPECT_EQ(f->Cuaderno->currentIndex(), 3);
  EXPECT_TRUE(PestanaVisible("Pestana3ON"));
  EXPECT_TRUE(PestanaVisible("Pestana0OFF"));
  // From December with the goods page on show, the form moves to November. The page must be hidden
  // and must stop being the current one, and a click on its tab must do nothing. The calculation
  // is declined because the month alone decides this.
  f->Barra1->NuevoMaestro();
  Leer(2014, 1, 11, false);
  EXPECT_FALSE(f->Cuaderno->isTabVisible(3));
  EXPECT_NE(f->Cuaderno->currentIndex(), 3);
  EXPECT_FALSE(PestanaVisible("Pestana3ON"));
  EXPECT_FALSE(PestanaVisible("Pestana3OFF"));
  f->PestanaClick(3);
  EXPECT_NE(f->Cuaderno->currentIndex(), 3);
}

TEST_F(F53Modelo340, ElMesTreceYElTipoDeDeclaracion) {
  Abrir();
  Mensajes().Limpiar();
  f->Periodo->setValor(13);
  f->PeriodoSalidaconCambio();
  EXPECT_EQ(Mensajes().Textos(), QStringList({"Periodo incorrecto|"}));
  EXPECT_EQ(f->Periodo->Valor().toInt(), 0);
  // Type 1 comes last on purpose: the previous declaration's field has been shown by 2 and 3, so
  // the form must hide it again and not merely start with it hidden.
  for (int t : {2, 3, 1}) {
    f->TipoDeclaracion->setValor(t);
    f->TipoDeclaracionSalidaconCambio();
    EXPECT_EQ(f->DeclaracionAnterior->isVisibleTo(f.get()), t != 1) << t;
  }
}

// The first values are what is typed, and the strings are what the four fields must show after the
// exit, as text with two decimals so that no floating point remainder matters.
struct CasoRecargo {
  const char* nombre;
  bool Marcado;
  double Tipo;
  double RecargoTecleado;
  const char* Cuota;
  const char* PorcentajeRecargo;
  const char* CuotaRecargo;
  const char* Total;
};

// Adds the parameter to the existing fixture, so each case gets its own database and form. The
// tests of the base fixture are not repeated.
class F53Recargo : public F53Modelo340, public ::testing::WithParamInterface<CasoRecargo> {};

// Nothing is calculated until SalidaIVA runs, so the four inputs can be set in any order before
// it. For the case at 10: 100 at 10 per cent gives 10.00; the line is marked and 10 is the second
// rate, so the second surcharge, 1.4, replaces the typed 0; that adds 1.40, and the total is
// 111.40.
TEST_P(F53Recargo, ElRecargoDeLaMismaPosicionQueElTipo) {
  const CasoRecargo& c = GetParam();
  Abrir();
  Leer(2014, 1, 5, false);
  f->BaseIVA->setValor(100.0);
  f->Recargo->setValor(c.Marcado ? QStringLiteral("*") : QString());
  f->PorcentajeRecargo->setValor(c.RecargoTecleado);
  f->PorcentajeIVA->setValor(c.Tipo);
  f->SalidaIVA();
  auto t = [](TEntrada* e) { return QString::number(e->Valor().toDouble(), 'f', 2); };
  EXPECT_EQ(t(f->CuotaIVA), c.Cuota);
  EXPECT_EQ(t(f->PorcentajeRecargo), c.PorcentajeRecargo);
  EXPECT_EQ(t(f->CuotaRecargo), c.CuotaRecargo);
  EXPECT_EQ(t(f->Total), c.Total);
}

// Two cases mark the edges. With the mark, 7 is not one of the company's rates, so the typed 3 is
// dropped to 0 and the total stays at 107.00. Without the mark the table is not consulted, and a
// typed 5.2 is kept and charged. The names become part of the test names, so they hold only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Casos, F53Recargo,
    ::testing::Values(CasoRecargo{"MarcadoAl10", true, 10, 0, "10.00", "1.40", "1.40", "111.40"},
                      CasoRecargo{"MarcadoAl21", true, 21, 0, "21.00", "5.20", "5.20", "126.20"},
                      CasoRecargo{"TipoQueNoEsta", true, 7, 3, "7.00", "0.00", "0.00", "107.00"},
                      CasoRecargo{"SinMarcaSeQuedaElTecleado", false, 21, 5.2, "21.00", "5.20", "5.20", "126.20"},
                      CasoRecargo{"SinRecargo", false, 21, 0, "21.00", "0.00", "0.00", "121.00"}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(F53Modelo340, LasSalidasDeLosOtrosLibros) {
  Abrir();
  // December is used so that the goods page exists along with the other three.
  Leer(2014, 1, 12, false);
  f->CampoBaseRecibidas->setValor(200.0);
  f->CampoTipoRecibidas->setValor(10.0);
  f->SalidaIVARecibidas();
  EXPECT_EQ(f->CampoCuotaRecibidas->Valor().toDouble(), 20.0);
  EXPECT_EQ(f->CampoTotalRecibidas->Valor().toDouble(), 220.0);
  // A quota corrected by hand must survive: the exit of the quota field adds 200 and 19.99 to
  // reach 219.99 and does not go back to the 20.00 worked out from the rate.
  f->CampoCuotaRecibidas->setValor(19.99);
  f->SalidaCuotaRecibidas();
  EXPECT_EQ(f->CampoTotalRecibidas->Valor().toDouble(), 219.99);
  f->BaseBienes->setValor(1000.0);
  f->TipoBienes->setValor(21.0);
  f->SalidaBaseBienes();
  EXPECT_EQ(f->TotalBienes->Valor().toDouble(), 1210.0);
  f->CampoBaseIntra->setValor(50.0);
  f->CampoCuotaIntra->setValor(0.5);
  f->SalidaCuotaIntra();
  EXPECT_EQ(f->CampoTotalIntra->Valor().toDouble(), 50.5);
}

TEST_F(F53Modelo340, LaImportacionPideAnoTipoYPeriodo) {
  Abrir();
  // Each case leaves one part of the key at zero and the other two valid, so the message can come
  // only from that part. Campo is a pointer to member, which lets the table name the field that
  // must receive the focus.
  struct Caso {
    int Ano, Tipo, Periodo;
    const char* Texto;
    TEntrada* TF53::*Campo;
  };
  const Caso casos[] = {{0, 1, 4, "Debe indicar el año|", &TF53::Ano},
                        {2014, 0, 4, "Debe indicar el tipo de declaración|", &TF53::TipoDeclaracion},
                        {2014, 1, 0, "Debe indicar el periodo|", &TF53::Periodo}};
  for (const Caso& c : casos) {
    f->Ano->setValor(c.Ano);
    f->TipoDeclaracion->setValor(c.Tipo);
    f->Periodo->setValor(c.Periodo);
    Mensajes().Limpiar();
    f->Barra1Funcion(5);
    EXPECT_EQ(Mensajes().Textos(), QStringList({QString::fromUtf8(c.Texto)}));
    TEntrada* campo = f.get()->*c.Campo;
    // The entry may hand the focus to an inner editor, so a focused child counts as well.
    EXPECT_TRUE(campo->hasFocus() || campo->isAncestorOf(QApplication::focusWidget())) << c.Texto;
  }
  TF53* abierta = nullptr;
  // The hook takes the place of opening the window and records which form asked for it. It holds a
  // reference to a local, so it is cleared as soon as the call is over.
  TF53::AbrirImportacion = [&abierta](TF53* p) { abierta = p; };
  // The last case left 2014, type 1 and no month, so the month alone completes the key.
  f->Periodo->setValor(4);
  f->Barra1Funcion(5);
  TF53::AbrirImportacion = nullptr;
  EXPECT_EQ(abierta, f.get());
}

TEST_F(F53Modelo340, ElFicheroSeGeneraDeLoGrabado) {
  TEscritorFalso escritor;
  InstalarEscritorModelo340(&escritor);
  Abrir();
  Leer(2014, 1, 4);
  f->Codigo303->setValor(QStringLiteral("ABCDEFGHIJ123456"));
  Mensajes().Limpiar();
  // Declines the question that follows a generated file, whether to go to the agency's page.
  Mensajes().Responder(false);
  f->Barra1Funcion(7);
  EXPECT_EQ(escritor.generados, 1);
  ASSERT_EQ(escritor.detalles.size(), 1);
  EXPECT_EQ(escritor.detalles[0].NIFDeclarado, "B26636894");
  EXPECT_EQ(escritor.detalles[0].TotalFactura, 1210.0);
  EXPECT_EQ(escritor.maestro.Codigo303, "ABCDEFGHIJ123456");
  EXPECT_EQ(escritor.maestro.NombreFichero, "340_2014_04_" + e->App().BDatos + ".340");
  // The test never calls Grabacion: the row is here because function 7 saves the calculated return
  // before generating from it.
  EXPECT_EQ(e->Filas(421, QStringLiteral("ANO,TIPDEC,PER,NUM")).size(), 1);
  // The form keeps the key of the generated return in these fields; the draft takes its period
  // from them too.
  EXPECT_EQ(f->AnoAuxiliar, 2014);
  EXPECT_EQ(f->PeriodoAuxiliar, 4);
}

TEST_F(F53Modelo340, UnEjercicioPosteriorNoGeneraNiGraba) {
  TEscritorFalso escritor;
  InstalarEscritorModelo340(&escritor);
  Abrir();
  // The calculation is declined, so an empty table 420 at the end shows that function 7 refused
  // the year before trying to save.
  Leer(2016, 1, 4, false);
  Mensajes().Limpiar();
  f->Barra1Funcion(7);
  EXPECT_EQ(Mensajes().Textos(), QStringList({"No se puede generar el fichero del ejercicio indicado|"}));
  EXPECT_EQ(escritor.generados, 0);
  EXPECT_TRUE(e->Filas(420, QStringLiteral("ANO,TIPDEC,PER")).isEmpty());
}

// The program's own writer: April's return as the agency's file, the
// declarant's record and the issued line of FE/1.
TEST_F(F53Modelo340, ElFicheroDeAbrilConElEscritorDelPrograma) {
  // No writer is installed in this test, so the file is really written in the agency folder and
  // can be read back byte by byte.
  Abrir();
  Leer(2014, 1, 4);
  f->Codigo303->setValor(QStringLiteral("ABCDEFGHIJ123456"));
  Mensajes().Limpiar();
  Mensajes().Responder(false);
  f->Barra1Funcion(7);
  const QString nombre = "340_2014_04_" + e->App().BDatos + ".340";
  QFile fichero(agencia.filePath(nombre));
  ASSERT_TRUE(fichero.open(QIODevice::ReadOnly)) << Mensajes().Textos().join('\n').toStdString();
  const QByteArray b = fichero.readAll();
  // Two records, the declarant's and one line, each of 500 bytes plus the carriage return and line
  // feed. Offsets below count from 0.
  ASSERT_EQ(b.size(), 2 * 502);
  EXPECT_EQ(b.mid(107, 13), QByteArray("3402014040001"));
  // The month, 04, followed by the number of detail lines in nine digits, here one.
  EXPECT_EQ(b.mid(135, 11), QByteArray("04000000001"));
  EXPECT_EQ(b.mid(399, 16), QByteArray("ABCDEFGHIJ123456"));
  // Fixed columns: texts are in capitals and padded with blanks, the name to 40 (17 letters and 23
  // spaces) and the invoice number to 40 (5 and 35). Amounts carry no decimal point and are filled
  // with zeros on the left, so 1000.00 is written 0000000100000, the rate 21 is 2100 and the total
  // 1210.00 is 0000000121000. A blank stands before each amount. One character too many shifts
  // everything after it.
  const QByteArray linea = QByteArray("23402014B12345674B26636894") + QByteArray(9, ' ') +
                           QByteArray("CLIENTE UNO, S.A.") + QByteArray(23, ' ') + "ES1" + QByteArray(20, ' ') +
                           "E 201404102014041002100 0000000100000 0000000021000 0000000121000 0000000000000" +
                           "F-001" + QByteArray(35, ' ') + "000000000000000001" + "0000000101" +
                           QByteArray(120, ' ') + "00000 00000000000000" + QByteArray(25, ' ') +
                           "0000000000000000000000000000000000" + "000000000000000000000 " + QByteArray(34, ' ') +
                           "\r\n";
  EXPECT_EQ(b.mid(502).toStdString(), linea.toStdString());
  EXPECT_EQ(Mensajes().Textos().last(), "Fichero generado: " + agencia.path() + "/" + nombre +
                                            "|¿ Desea acceder a la página Web de la Agencia Tributaria ?");
}

// A save that the engine refuses at its commit writes no file and prints
// no draft.
TEST_F(F53Modelo340, UnaGrabacionFallidaNoProduceSalidas) {
  TEscritorFalso escritor;
  InstalarEscritorModelo340(&escritor);
  Abrir();
  Leer(2014, 1, 4);
  // Makes sure there is a line to save; otherwise the empty table at the end would prove nothing.
  ASSERT_EQ(Libro(1).size(), 1);
  const QString pdf = agencia.filePath(QStringLiteral("borrador.pdf"));
  f->Informe1->RutaPDF = pdf;
  {
    // While this object lives, a commit that involves table 421 fails. The block ends its life
    // before the checks, so the later query runs on a connection that works normally. Functions 7
    // and 23, the file and the draft, are both tried under the failure.
    TCommitQueFalla falla(e->Conexion(), TEmpresaPantalla::Tabla(421));
    f->Barra1Funcion(7);
    f->Barra1Funcion(23);
  }
  EXPECT_EQ(escritor.generados, 0);
  EXPECT_FALSE(QFileInfo::exists(pdf));
  EXPECT_TRUE(e->Filas(421, QStringLiteral("ANO,TIPDEC,PER,NUM")).isEmpty());
}

TEST_F(F53Modelo340, ElBorradorSaleEnPDFDeLoGrabado) {
  Abrir();
  Leer(2014, 1, 4);
  ASSERT_TRUE(f->Barra1->Grabacion());
  // ListarBorrador340 is called directly, without the bar function that would set the period, so
  // the test sets it. The title proves that these values are used: month 4 of 2014 becomes "Abril
  // 2014".
  f->AnoAuxiliar = 2014;
  f->TipoAuxiliar = 1;
  f->PeriodoAuxiliar = 4;
  const QString pdf = agencia.filePath(QStringLiteral("borrador.pdf"));
  f->Informe1->RutaPDF = pdf;
  f->ListarBorrador340(26);
  EXPECT_EQ(f->Informe1->Titulo, "Borrador modelo 340. Abril 2014");
  EXPECT_TRUE(QFileInfo::exists(pdf)) << Mensajes().Textos().join('\n').toStdString();
}

// ---- The import window ----

TEST_F(F53Modelo340, LaVentanaDeImportacionPideSusDatosEnOrden) {
  Abrir();
  // March, so the window offers three kinds of data and no investment goods.
  Leer(2014, 1, 3, false);
  TF53A d(f.get());
  EXPECT_EQ(d.windowTitle(), "Importación Modelo 340");
  EXPECT_EQ(d.TipoDato->Items().size(), 3);
  const QString fichero = agencia.filePath(QStringLiteral("libro.xlsx"));
  QFile x(fichero);
  ASSERT_TRUE(x.open(QIODevice::WriteOnly));
  // The file exists but is no workbook. That is enough to pass the window's existence check, and
  // it serves again below to make the opening fail.
  x.write("no es un libro");
  x.close();
  struct Paso {
    std::function<void()> Poner;
    const char* Texto;
  };
  // Each step fills just the field that the previous message asked for, so the next message must
  // be one further on. The steps build on each other and their order is the order of the window's
  // own checks; the first fills nothing. A new check in the window needs its step at the same
  // place.
  const Paso pasos[] = {
      {[] {}, "Debe indicar el tipo de fichero a importar|"},
      {[&] { d.TipoImportacion->setValor(1); }, "Debe indicar el fichero a importar|"},
      {[&] { d.NombreFIchero->setValor(agencia.filePath(QStringLiteral("no.xlsx"))); }, "No existe el fichero indicado|"},
      {[&] { d.NombreFIchero->setValor(fichero); }, "Debe indicar el tipo de datos a importar|"},
      {[&] { d.TipoDato->setValor(1); }, "Debe indicar la hoja excel a importar|"},
      {[&] { d.HojaImportar->setValor(1); }, "Debe indicar 1ª línea de datos a importar|"},
      {[&] { d.Lineadatos1->setValor(2); }, "Debe indicar la última límea de datos a importar|"}};
  for (const Paso& p : pasos) {
    p.Poner();
    Mensajes().Limpiar();
    d.Barra1Funcion(1);
    EXPECT_EQ(Mensajes().Textos(), QStringList({QString::fromUtf8(p.Texto)}));
  }
  // A workbook that cannot be read says so and keeps the sheets.
  Mensajes().Limpiar();
  d.NombreFIcheroSalidaconCambio();
  ASSERT_EQ(Mensajes().Textos().size(), 1);
  EXPECT_TRUE(Mensajes().Textos().first().startsWith("No se ha podido abrir el fichero excel indicado|"));
  // A path that does not exist is also wiped from the field, unlike the unreadable workbook, which
  // is only reported.
  d.NombreFIchero->setValor(agencia.filePath(QStringLiteral("no.xlsx")));
  Mensajes().Limpiar();
  d.NombreFIcheroSalidaconCambio();
  EXPECT_EQ(Mensajes().Textos(), QStringList({"el fichero indicado no existe|"}));
  EXPECT_EQ(d.NombreFIchero->Valor().toString(), "");
  d.TipoImportacion->setValor(0);
  Mensajes().Limpiar();
  // No dialog is scripted here: without an import type the button must stop at its message.
  d.BotonFicherosClick();
  EXPECT_EQ(Mensajes().Textos(), QStringList({"Debe indicar primero el tipo de importación|"}));
}

TEST_F(F53Modelo340, LosBienesDeInversionSoloEnDiciembre) {
  Abrir();
  // The window builds its list from the month on the form behind it, so December has to be read
  // before the window is created.
  Leer(2014, 1, 12, false);
  TF53A d(f.get());
  EXPECT_EQ(d.TipoDato->Items(), QStringList({"Facturas Expedidas", "Facturas Recibidas",
                                              "Operaciones intracomunitarias", "Bienes de inversión"}));
}

// A text file into the received book: the rejected line listed as an
// incident, the others numbered 1 and 2, and the book's grid refreshed.
TEST_F(F53Modelo340, UnFicheroDeTextoLlenaLasRecibidas) {
  Abrir();
  Leer(2014, 1, 3, false);
  const QString ruta = agencia.filePath(QStringLiteral("recibidas.txt"));
  QFile t(ruta);
  ASSERT_TRUE(t.open(QIODevice::WriteOnly));
  // The return is for March, so R-2, dated 20140401, is the rejected line. R-3 takes number 2, not
  // 3, because numbers are given to accepted lines only. Its decimals use a comma: 50 plus 10,5
  // gives 60,5, stored as 60.50.
  t.write("2;A11111119;SUMINISTROS;ES;1;R-1;20140305;20140305;1;100;21;21;121;;;;\r\n"
          "2;A11111119;SUMINISTROS;ES;1;R-2;20140401;20140401;1;100;21;21;121;;;;\r\n"
          "2;A11111119;SUMINISTROS;ES;1;R-3;20140306;20140306;24;50;21;10,5;60,5;;;;\r\n");
  t.close();
  TF53A d(f.get());
  d.TipoImportacion->setValor(2);
  d.TipoImportacionChange();
  EXPECT_EQ(d.Filtro, "Ficheros texto|*.TXT;*.CSV");
  // Replaces the file dialog, so the button receives this path at once and no window waits for a
  // user.
  d.DialogoFichero = [&ruta](const QString&) { return ruta; };
  d.BotonFicherosClick();
  EXPECT_EQ(d.NombreFIchero->Valor().toString(), ruta);
  // A text file has no sheets and here needs no first or last line, so the kind of data is the
  // last thing to fill in.
  d.TipoDato->setValor(2);
  QList<TDatosReport> listados;
  // The incident listing goes to this list and not to a preview window. The callback refers to a
  // local, so it is withdrawn right after the import.
  EstablecerPreviewListado([&](const TDatosReport& r) { listados << r; });
  Mensajes().Limpiar();
  d.Barra1Funcion(1);
  EstablecerPreviewListado({});
  EXPECT_EQ(Libro(2), QStringList({"1|A11111119|R-1|121.00", "2|A11111119|R-3|60.50"}));
  EXPECT_EQ(f->Tabla2->model()->rowCount(), 2);
  ASSERT_EQ(listados.size(), 1);
  const QString texto = listados.first().Paginas.first().Textos().join(QLatin1Char('|'));
  EXPECT_TRUE(texto.contains(QStringLiteral("movimiento fuera del periodo"))) << texto.toStdString();
  ASSERT_FALSE(Mensajes().procesos.isEmpty());
  EXPECT_EQ(Mensajes().procesos.first().texto, "Importando Modelo 340");
  EXPECT_TRUE(Mensajes().procesos.first().botonCancelar);
}

// A workbook's sheets in the list, a second workbook's replacing them, and
// rows 2 to 4 of the second sheet into the issued book around a rejected
// row.
TEST_F(F53Modelo340, UnLibroExcelLlenaLasExpedidas) {
  Abrir();
  Leer(2014, 1, 3, false);
  const QString libro = agencia.filePath(QStringLiteral("expedidas.xlsx"));
  const QString otro = agencia.filePath(QStringLiteral("otro.xlsx"));
  {
    THojaCalc h(thcExcel, false);
    h.setActiveSheetName(QStringLiteral("Resumen"));
    // Sheets count from 1 here, so this moves to the second one. The data goes there so that an
    // import reading the first sheet would find nothing.
    h.ActivateSheetByIndex(2);
    h.setActiveSheetName(QStringLiteral("Expedidas"));
    // The first column is the kind of record and must match the book being filled, which is 1. The
    // middle row says 2 and is rejected, so F-003 follows F-001 as number 2. Row r is written to
    // sheet row r + 2, giving rows 2 to 4.
    const char* filas[3][13] = {
        {"1", "B26636894", "Cliente Uno, S.A.", "ES", "1", "F-001", "20140310", "20140310", "1", "1000", "21", "210", "1210"},
        {"2", "B26636894", "Cliente Uno, S.A.", "ES", "1", "F-002", "20140311", "20140311", "1", "10", "21", "2,1", "12,1"},
        {"1", "B26636894", "Cliente Uno, S.A.", "ES", "1", "F-003", "20140312", "20140312", "1", "300", "21", "63", "393,6"}};
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 13; ++c) {
        // Digits make a number cell; "2,1" stays a text cell.
        h.SetCellText(r + 2, c + 1, QString::fromUtf8(filas[r][c]));
      }
    // The surcharge of F-003, 5.2 per cent of 300, which is 15.6. These two cells are filled on
    // this row only, and its line must end up with the RECEQU mark.
    h.SetCellText(4, 17, QStringLiteral("5.2"));
    h.SetCellText(4, 18, QStringLiteral("15.6"));
    ASSERT_TRUE(h.SaveDocAs(libro));
    THojaCalc o(thcExcel, false);
    o.setActiveSheetName(QStringLiteral("Otra"));
    ASSERT_TRUE(o.SaveDocAs(otro));
  }
  TF53A d(f.get());
  d.TipoImportacion->setValor(1);
  d.TipoImportacionChange();
  d.DialogoFichero = [&libro](const QString&) { return libro; };
  d.BotonFicherosClick();
  EXPECT_EQ(d.HojaImportar->Items(), QStringList({"Resumen", "Expedidas"}));
  // Choosing another file must replace the sheet names and not add to them. The first workbook is
  // then chosen again, because sheet 2 exists only there.
  d.DialogoFichero = [&otro](const QString&) { return otro; };
  d.BotonFicherosClick();
  EXPECT_EQ(d.HojaImportar->Items(), QStringList({"Otra"}));
  d.DialogoFichero = [&libro](const QString&) { return libro; };
  d.BotonFicherosClick();
  d.HojaImportar->setValor(2);
  d.TipoDato->setValor(1);
  d.Lineadatos1->setValor(2);
  d.UltimaLinea->setValor(4);
  QList<TDatosReport> listados;
  EstablecerPreviewListado([&](const TDatosReport& r) { listados << r; });
  d.Barra1Funcion(1);
  EstablecerPreviewListado({});
  ASSERT_EQ(listados.size(), 1);
  const std::string incidencias = listados.first().Paginas.first().Textos().join(QLatin1Char(10)).toStdString();
  EXPECT_EQ(Libro(1).join(QLatin1Char(10)).toStdString(), "1|B26636894|F-001|1210.00\n2|B26636894|F-003|393.60")
      << incidencias;
  TClientDataSet* b = f->Barra1->FicheroDetalle(1);
  // Moves to F-003, the line with the surcharge.
  b->Last();
  EXPECT_EQ(b->FieldByName("RECEQU")->AsString().trimmed(), "*");
  EXPECT_EQ(f->Tabla1->model()->rowCount(), 2);
  EXPECT_NE(incidencias.find("tipo de registro incorrecto"), std::string::npos) << incidencias;
}

// An .xls workbook goes the same way as an .xlsx: its sheets listed, rows
// 2 to 4 of the second one into the issued book around the rejected row,
// and the date cell read as the sheet shows it.
TEST_F(F53Modelo340, UnLibroXlsLlenaLasExpedidas) {
  Abrir();
  Leer(2014, 1, 3, false);
  const QString libro = agencia.filePath(QStringLiteral("expedidas.xls"));
  // The import works on a copy in the temporary folder, so the stored test workbook is not
  // touched.
  ASSERT_TRUE(QFile::copy(FicheroDatosPrueba(QStringLiteral("hojas/expedidas.xls")), libro));
  TF53A d(f.get());
  d.TipoImportacion->setValor(1);
  d.TipoImportacionChange();
  d.DialogoFichero = [&libro](const QString&) { return libro; };
  Mensajes().Limpiar();
  d.BotonFicherosClick();
  // The button has already opened the workbook to list its sheets, so a format it could not read
  // would have left a message here.
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join(QLatin1Char(10)).toStdString();
  EXPECT_EQ(d.HojaImportar->Items(), QStringList({"Resumen", "Expedidas"}));
  d.HojaImportar->setValor(2);
  d.TipoDato->setValor(1);
  d.Lineadatos1->setValor(2);
  d.UltimaLinea->setValor(4);
  QList<TDatosReport> listados;
  EstablecerPreviewListado([&](const TDatosReport& r) { listados << r; });
  d.Barra1Funcion(1);
  EstablecerPreviewListado({});
  ASSERT_EQ(listados.size(), 1);
  const std::string incidencias = listados.first().Paginas.first().Textos().join(QLatin1Char(10)).toStdString();
  EXPECT_EQ(Libro(1).join(QLatin1Char(10)).toStdString(), "1|B26636894|F-001|1210.00\n2|B26636894|F-003|393.60")
      << incidencias;
  EXPECT_NE(incidencias.find("tipo de registro incorrecto"), std::string::npos) << incidencias;
  TLibroXlsx l;
  ASSERT_TRUE(LeerLibroCalculo(libro, l));
  // Hojas counts from 0, so this is the same sheet that the window calls 2. Excel keeps a date as
  // a number with a format; the reader must return the formatted text, 12/03/2014, and not that
  // number.
  EXPECT_EQ(TextoCelda340(l.Hojas[1], 6, 1), "12/03/2014");
}

}  // namespace
