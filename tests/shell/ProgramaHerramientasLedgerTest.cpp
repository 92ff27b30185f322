// The whole program, offscreen, with the demonstration company open on the
// local engine: the ledger tools "Cambio de Cuentas" (54), "Terceros" (41),
// "Traspaso de Vencimientos entre Contabilidades" (99, with a second
// company of 10 digits beside the open one) and "Parámetros Enlace con
// Nóminas" (65, linked to a fixture payroll database) open from the menu
// or the ribbon,
// are worked by the keyboard and saved as pictures.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/RegistrosContables.h"
#include "app/Aplicacion.h"
#include "controls/Entrada.h"
#include "data/BorrarRegistros.h"
#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "data/InsertarRegistros.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "data/Tablas.h"
#include "ledger/chart/P41.h"
#include "ledger/closing/P54.h"
#include "ledger/entries/P65.h"
#include "ledger/closing/P99.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "shell/RibbonVZK.h"
#include "support/BaseDatosPrueba.h"
#include "support/MensajesGuionados.h"
#include "support/TablasCatalogo.h"
#include "support/programa/EntornoPrograma.h"
#include "support/widgets/Teclado.h"

namespace {

// Separator between the values of one text: it joins the payroll registry line in CrearNominas and
// the three parts of the database setting in the last test.
const QChar Y(0x00FF);

// Types into a field and leaves it. Leaving matters: codes are completed and dependent fields
// filled at that moment, so the tests read values only after this returns.
template <class TCampo>
void Escribir(TCampo* Campo, const QString& Texto) {
  Campo->Foco();
  Teclado::Teclear(Texto);
  Teclado::Salir();
}

// Expands a short code to the digits of the open company, so no test has to fix their number.
// "4301" gives a code that begins with 430 and ends in 1. DigitosPlan must already be that of the
// company when this is called, and the checks after Ejecutar rely on it still being so.
QString Codigo(const char* Corto) { return ExpandirCuenta(QString::fromLatin1(Corto), ParametrosActual().DigitosPlan); }

// Reads from the record that a successful LocalizarRegistro call has just left current in that
// file, so each call is guarded by such a search. Trimming removes any padding of the column.
QString Texto(int Fichero, const char* Columna) { return LeerTextoCampo(Fichero, Columna).trimmed(); }

// Replaces account 4301 by 4302 in one entry and checks both places the account reaches: the code
// in the line and the customer name in the header.
TEST(ProgramaHerramientasLedger, CambioDeCuentasDesdeElMenu) {
  TEntornoPrograma entorno(mbLocal);
  bool abierta = false;
  QString actual, linea, cliente;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    InsertarRegistroConCampos(20, {QStringLiteral("2024")}, {"NOM", "INI", "FIN"},
                              {QStringLiteral("Año 2024"), 20240101, 20241231});
    // Each name includes its own short code, so the name found in the header later tells which of
    // the two accounts supplied it.
    for (const char* c : {"4301", "4302"})
      InsertarRegistroConCampos(415, {Codigo(c)}, {"NOM", "NIF"},
                                {QStringLiteral("CLIENTE ") + QLatin1String(c), QStringLiteral("B12345674")});
    // NOMCLI is left out on purpose of this record: the header starts with the old account in
    // CLIPRO and no name given.
    InsertarRegistroConCampos(6, {QStringLiteral("2024"), QStringLiteral("A"), QStringLiteral("1")}, {"FEC", "CLIPRO"},
                              {20240310, Codigo("4301")});
    InsertarRegistroConCampos(7,
                              {QStringLiteral("2024"), QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("1")},
                              {"FEC", "CTA"}, {20240310, Codigo("4301")});
    if (ElegirMenu(principal, QStringLiteral("Cambio de Cuentas")))
      if (auto* f = qobject_cast<TF54*>(principal.Pantalla(54))) {
        abierta = true;
        Escribir(f->Periodo, QStringLiteral("2024"));
        Escribir(f->Actual, QStringLiteral("4301"));
        Escribir(f->Nueva, QStringLiteral("4302"));
        // Taken before F1, this shows that leaving the field had already completed the short code.
        actual = f->Actual->Valor().toString();
        CapturarArtefacto(f, QStringLiteral("Pantalla54.png"));
        Teclado::Pulsar(Qt::Key_F1);
        // When a search fails the strings stay empty, and the checks below then fail with the
        // program's messages in their output.
        if (LocalizarRegistro4Claves(7, QStringLiteral("2024"), QStringLiteral("A"), 1, 1)) linea = Texto(7, "CTA");
        if (LocalizarRegistro3Claves(6, QStringLiteral("2024"), QStringLiteral("A"), 1)) cliente = Texto(6, "NOMCLI");
      }
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(abierta);
  EXPECT_TRUE(actual.startsWith("430") && actual.endsWith("1")) << actual.toStdString();
  EXPECT_TRUE(linea.startsWith("430") && linea.endsWith("2"))
      << linea.toStdString() << Mensajes().Textos().join('|').toStdString();
  EXPECT_EQ(cliente, "CLIENTE 4302");
}

// Runs the program twice, on a screen 768 and then 1024 high, with a new environment each time,
// and saves one third party in each run.
TEST(ProgramaHerramientasLedger, TercerosDesdeElMenuConSuAltura) {
  for (const bool grande : {false, true}) {
    SCOPED_TRACE(grande);
    TEntornoPrograma entorno(mbLocal, 1280, grande ? 1024 : 768);
    int alto = 0;
    bool tamano = false;
    QString guardado;
    entorno.Opciones.AlEntrar = [&](TF00& principal) {
      // The flag is copied while the program runs; the height is later compared with the one TF41
      // gives for this same flag.
      tamano = ObtenerAplicacion()->Tamano1024;
      principal.Cinta()->ClickenOpcion(41);
      QCoreApplication::processEvents();
      if (auto* f = qobject_cast<TF41*>(principal.Pantalla(41))) {
        alto = f->height();
        // Typed in lower case, the code is looked up further down as TER01; the postal code 8001
        // is likewise expected back with five digits, as 08001.
        Escribir(f->Codigo, QStringLiteral("ter01"));
        Escribir(f->Nombre, QStringLiteral("Tercero Uno"));
        Escribir(f->Postal, QStringLiteral("8001"));
        CapturarArtefacto(f, grande ? QStringLiteral("Pantalla41_1024.png") : QStringLiteral("Pantalla41.png"));
        // Puts the focus back on the code so that F1 reaches the screen from its key field.
        f->Codigo->Foco();
        Teclado::Pulsar(Qt::Key_F1);
        if (LocalizarRegistro(71, QStringLiteral("TER01")))
          guardado = Texto(71, "NOM") + QLatin1Char('/') + Texto(71, "POS");
      }
      principal.close();
    };
    EXPECT_EQ(entorno.Ejecutar(), 0);
    EXPECT_EQ(alto, TF41::Altura(tamano));
    EXPECT_EQ(guardado, "Tercero Uno/08001") << Mensajes().Textos().join('|').toStdString();
  }
}

// A second company EMP2 of the local engine beside the open one: its data
// folder, its entry files and its parameters with a chart of 10 digits.
void CrearEmpresa2(TRaizTemporal& Raiz) {
  const QString carpeta = Raiz.Ruta(QStringLiteral("DUVURO/DATOS/EMP2"));
  QDir().mkpath(carpeta);
  TConexionBD* c = ConexionLocal(carpeta, true);
  // Table names are the company code and the file number padded to three digits: file 6 gives
  // EMP2006 and file 12 gives EMP2012. The inserts below use those names directly.
  for (int f : {6, 7, 12})
    for (const QString& s :
         SentenciasCrearTablaFichero(mbLocal, QStringLiteral("EMP2%1").arg(f, 3, 10, QLatin1Char('0')),
                                     tablas_catalogo::ColumnasInstaladas(f), false))
      c->Ejecutar(s);
  // DIG is what the transfer screen must pick up as the origin's number of digits.
  c->Ejecutar(QStringLiteral("INSERT INTO EMP2012 (COD, DIG) VALUES (1, 10)"));
  c->Ejecutar(
      QStringLiteral("INSERT INTO EMP2006 (EJE, SER, COD, FEC, DES) VALUES ('2024', 'B', 7, 20240615, 'DE EMP2')"));
  c->Ejecutar(
      QStringLiteral("INSERT INTO EMP2007 (EJE, SER, COD, LIN, FEC, CTA, CONTRA, DEB, HAB) VALUES "
                     "('2024', 'B', 7, 1, 20240615, '4300000015', '7000000001', 12.5, 0)"));
}

// Transfers the entry of EMP2 to the open company. EMP2 is created before Ejecutar, so its folder
// and tables are in place when the screen asks for the origin.
TEST(ProgramaHerramientasLedger, TraspasoEntreContabilidadesDesdeElMenu) {
  TEntornoPrograma entorno(mbLocal);
  CrearEmpresa2(entorno.Raiz);
  bool abierta = false;
  int digitosOrigen = 0, inicial = 0, final_ = 0;
  QString linea, contra, descripcion;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    InsertarRegistroConCampos(20, {QStringLiteral("2024")}, {"NOM", "INI", "FIN"},
                              {QStringLiteral("Año 2024"), 20240101, 20241231});
    if (ElegirMenu(principal, QStringLiteral("Traspaso de Vencimientos entre Contabilidades")))
      if (auto* f = qobject_cast<TF99*>(principal.Pantalla(99))) {
        abierta = true;
        Escribir(f->Origen, QStringLiteral("EMP2"));
        // Leaving the origin field is what loads this number, 10, from EMP2's parameters.
        digitosOrigen = f->DigitosOrigen;
        Escribir(f->Destino, ObtenerAplicacion()->BDatos);
        Escribir(f->Periodo, QStringLiteral("2024"));
        // Neither date is typed: leaving the period fills them with its limits, 20240101 and
        // 20241231.
        inicial = f->FechaInicial->Valor().toInt();
        final_ = f->FechaFinal->Valor().toInt();
        CapturarArtefacto(f, QStringLiteral("Pantalla99.png"));
        Teclado::Pulsar(Qt::Key_F1);
        // The entry keeps its key on the way, so it is searched for in the open company under the
        // same period, series and number it had in EMP2.
        if (LocalizarRegistro3Claves(6, QStringLiteral("2024"), QStringLiteral("B"), 7)) descripcion = Texto(6, "DES");
        if (LocalizarRegistro4Claves(7, QStringLiteral("2024"), QStringLiteral("B"), 7, 1)) {
          linea = Texto(7, "CTA");
          contra = Texto(7, "CONTRA");
        }
      }
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(abierta);
  EXPECT_EQ(digitosOrigen, 10);
  EXPECT_EQ(inicial, 20240101);
  EXPECT_EQ(final_, 20241231);
  EXPECT_EQ(descripcion, "DE EMP2") << Mensajes().Textos().join('|').toStdString();
  // The origin's 4300000015 is the short code 43015 in ten digits; here it is expected in the
  // digits of the open company.
  EXPECT_EQ(linea, Codigo("43015"));
  EXPECT_EQ(contra, "7000000001");
}

// The payroll program's registry line and database NOM1 with companies 3
// and 4.
void CrearNominas(TRaizTemporal& Raiz) {
  // The values are read by position, so the empty ones have to stay: the name comes first, six
  // empty values follow, "2" is the eighth and four more empty ones complete the twelve.
  Raiz.Escribir(QStringLiteral("DUVUVU/DUVUVU.VZK"),
                {QStringLiteral("BDNOM1=") + QStringList{QStringLiteral("Nominas"), QString(), QString(), QString(),
                                                         QString(), QString(), QString(), QStringLiteral("2"),
                                                         QString(), QString(), QString(), QString()}
                                                 .join(Y)});
  const QString carpeta = Raiz.Ruta(QStringLiteral("DUVUVU/DATOS/NOM1"));
  QDir().mkpath(carpeta);
  TConexionBD* c = ConexionLocal(carpeta, true);
  // Just the three columns these tests fill, with COD as the key. Codes 3 and 4 are the ones typed
  // later in the company fields of screen 65.
  c->Ejecutar(SentenciaCrearTabla(
      mbLocal, QStringLiteral("NOM1009"),
      {Definicion("COD", ftInteger), Definicion("NOM", ftString, 60), Definicion("CIF", ftString, 15)}, {"COD"}));
  c->Ejecutar(QStringLiteral("INSERT INTO NOM1009 (COD, NOM, CIF) VALUES (3, 'EMPRESA NOMINAS', 'B12345674')"));
  c->Ejecutar(QStringLiteral("INSERT INTO NOM1009 (COD, NOM, CIF) VALUES (4, 'OTRA NOMINAS', 'A58818501')"));
}

// Switches the payroll link on in a running program and points it at BD, which is either a plain
// database name or three parts joined by Y. EnlaceNominas is set before the menus are rebuilt, and
// the node count goes back to 0 so that the rebuild starts afresh. Call it before opening screen
// 65.
void Enlazar(TF00& Principal, const QString& BD) {
  TAplicacion& a = *ObtenerAplicacion();
  TParametrosActual& p = ParametrosActual();
  p.EnlaceNominas = true;
  a.NumeroNudos = 0;
  a.ConstruirMenuAcceso(QString(), QString());
  a.ConstruirMenuUtilidades();
  Principal.DesactivarOpciones();
  p.BDDUVUVU = BD;
  p.DiscoDUVUVU.clear();
  // The payroll database takes the engine of the open company; a test that needs another value
  // must set it after this call.
  p.TipoBdNOM = ObtenerAplicacion()->TipoBD;
}

// Only record 1 of file 12 at first: companies 6 to 15 open at 0. "465"
// in the wages-payable field stays as typed, "4651" is expanded and
// checked, the employer's social security credit is always expanded;
// saving writes records 2, 3 and 31 and reloads the parameters.
TEST(ProgramaHerramientasLedger, ParametrosEnlaceNominasDesdeElMenu) {
  TEntornoPrograma entorno(mbLocal);
  CrearNominas(entorno.Raiz);
  bool abierta = false;
  QString bd, unidad, remuneraciones, corto, seguridad, serie, registro2, registro31;
  QStringList avisosCorto;
  // Stays at -1 if the screen never opens, and is set to 0 only when the counting starts.
  int ceros = -1;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    Enlazar(principal, QStringLiteral("NOM1"));
    InsertarRegistroConCampos(4, {QStringLiteral("NOM")}, {"NOM"}, {QStringLiteral("Nóminas")});
    // The accounts are stored under their expanded codes, so the check made on the completed code
    // finds them.
    InsertarRegistroConCampos(415, {Codigo("4651")}, {"NOM"}, {QStringLiteral("REMUNERACIONES")});
    InsertarRegistroConCampos(415, {Codigo("476")}, {"NOM"}, {QStringLiteral("SEGURIDAD SOCIAL")});
    // Only record 1 of the three companion records' file.
    for (int r : {2, 3, 31}) BorrarRegistro(12, r);
    principal.Cinta()->ClickenOpcion(65);
    {
      QCoreApplication::processEvents();
      if (auto* f = qobject_cast<TF65*>(principal.Pantalla(65))) {
        abierta = true;
        bd = f->LabelBD->text();
        unidad = f->LabelUnidad->text();
        ceros = 0;
        // Indexes 5 to 14 are companies 6 to 15, ten fields in all, hence the 10 expected below.
        for (int i = 5; i < 15; ++i) ceros += f->Empresa[i]->Valor().toString().trimmed() == "0" ? 1 : 0;
        Escribir(f->Serie, QStringLiteral("NOM"));
        Escribir(f->CuentaRemuneraciones, QStringLiteral("465"));
        corto = f->CuentaRemuneraciones->Valor().toString();
        // No messages were cleared before this point, so an empty list also covers opening the
        // screen and typing the series.
        avisosCorto = Mensajes().Textos();
        Escribir(f->CuentaRemuneraciones, QStringLiteral("4651"));
        remuneraciones = f->CuentaRemuneraciones->Valor().toString();
        Escribir(f->CuentaSSocialHaber, QStringLiteral("476"));
        seguridad = f->CuentaSSocialHaber->Valor().toString();
        Escribir(f->Empresa[0], QStringLiteral("3"));
        // Index 6 is company 7, kept in EMP2 of record 2. Company 6, left at 0, goes to EMP1 of
        // that record, which gives "0,4".
        Escribir(f->Empresa[6], QStringLiteral("4"));
        CapturarArtefacto(f, QStringLiteral("Pantalla65.png"));
        Teclado::Pulsar(Qt::Key_F1);
        // Read from the parameters in memory and not from the table, to see that saving has
        // reloaded them.
        serie = ParametrosActual().SerieNomina;
        if (LocalizarRegistro(12, 2)) registro2 = Texto(12, "EMP1") + "," + Texto(12, "EMP2");
        // The prefix tells a record with an empty SOPIV1, "31:", from a record that was not
        // written, which leaves the string empty.
        if (LocalizarRegistro(12, 31)) registro31 = "31:" + Texto(12, "SOPIV1");
      }
    }
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(abierta);
  EXPECT_EQ(bd, "Base de datos: NOM1");
  EXPECT_TRUE(unidad.startsWith("Unidad: ")) << unidad.toStdString();
  EXPECT_EQ(ceros, 10);
  EXPECT_EQ(corto, "465");
  EXPECT_TRUE(avisosCorto.isEmpty()) << avisosCorto.join('|').toStdString();
  EXPECT_EQ(remuneraciones, Codigo("4651"));
  EXPECT_EQ(seguridad, Codigo("476"));
  EXPECT_EQ(serie, "NOM") << Mensajes().Textos().join('|').toStdString();
  EXPECT_EQ(registro2, "0,4");
  EXPECT_EQ(registro31, "31:");
}

// Opens screen 65 with a link that does not work: it must show whose database it tried, give one
// notice and close by itself.
TEST(ProgramaHerramientasLedger, EnlaceNominasIncorrectoCierraLaPantalla) {
  TEntornoPrograma entorno(mbLocal);
  CrearNominas(entorno.Raiz);
  QStringList avisos;
  QString unidad, bd;
  bool abiertaTras = true;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    // User, password and database name, in that order. The labels are expected to show the first
    // and the last, and no message may contain the middle one.
    Enlazar(principal, QStringLiteral("usuario1") + Y + QStringLiteral("clave-secreta") + Y + QStringLiteral("NOM1"));
    // Set after Enlazar, which would otherwise overwrite it with the engine of the open company.
    ParametrosActual().TipoBdNOM = 4;
    principal.Cinta()->ClickenOpcion(65);
    {
      // The screen may be destroyed while events are processed; QPointer then turns null, where a
      // plain pointer would be left dangling.
      QPointer<TF65> f = qobject_cast<TF65*>(principal.Pantalla(65));
      if (f) {
        // The labels are read before any events are processed, because the screen is expected to
        // be gone afterwards.
        unidad = f->LabelUnidad->text();
        bd = f->LabelBD->text();
      }
      QCoreApplication::processEvents();
      QCoreApplication::processEvents();
      // False both for a destroyed screen and for a hidden one. It would also be false had the
      // screen never opened, but then the label checks fail.
      abiertaTras = f && f->isVisible();
    }
    avisos = Mensajes().Textos();
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_EQ(unidad, "Usuario Cloud: usuario1");
  EXPECT_EQ(bd, "Base de datos: NOM1");
  EXPECT_EQ(avisos.count("Los parámetros de enlace con Nóminas son incorrectos|"), 1) << avisos.join('|').toStdString();
  EXPECT_FALSE(avisos.join(' ').contains("clave-secreta"));
  EXPECT_FALSE(abiertaTras);
}

}  // namespace
