// Screen 291, the 2009 return, on the demonstration company offscreen: it
// opens on the first period begun in 2009 and refuses another year's; the
// bar has no summary; its 25 pages move one at a time, page 9 never
// skipped, Home, End and F7 doing nothing and the focus staying where it
// was; it is never the return another screen reads again; a stored return
// is shown as stored every time and calculated again only after its
// delete; the question answered no leaves the period empty; a record
// access that fails shows the engine's message with the progress window
// closed; the draft's own items by the 2009 rules and F6's 25 pages.

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "controls/Entrada.h"
#include "corptax/P291.h"
#include "corptax/data/Diseno200.h"
#include "Declaracion200Prueba.h"
#include "platform/db/ConexionBD.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "statements/data/RecargaImpuesto.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/widgets/Teclado.h"
#include "BorradorPrueba.h"

namespace {

class F291Test : public ::testing::Test, public TDeclaracion200Instalada<TF291> {
 protected:
  void SetUp() override {
    raiz.CopiarInstalacion();
    ASSERT_NO_FATAL_FAILURE(AbrirDeclaracion());
    Sql(QStringLiteral("DELETE FROM \"DEMO140\""));
    Sql(QStringLiteral("DELETE FROM \"DEMO150\""));
    Sql(QStringLiteral("DELETE FROM \"DEMO020\" WHERE INI >= 20090101 AND INI <= 20091231"));
    InicializarPeriodosLeidos();
  }
  void TearDown() override { CerrarDeclaracion(); }
  TConexionBD* Demo() { return ConexionLocal(raiz.Ruta(QStringLiteral("DUVURO/DATOS/DEMO"))); }
  void Sql(const QString& s, const QVariantList& v = {}) { Demo()->Ejecutar(s, v); }
  void Periodo(const char* cod, int ini, int fin) {
    Sql(QStringLiteral("DELETE FROM \"DEMO020\" WHERE COD = ?"), {QString::fromLatin1(cod)});
    Sql(QStringLiteral("INSERT INTO \"DEMO020\" (COD, NOM, INI, FIN) VALUES (?, ?, ?, ?)"),
        {QString::fromLatin1(cod), QString::fromLatin1(cod), ini, fin});
    InicializarPeriodosLeidos();
  }
  void Fila(int f, const QString& ano, int dat, const char* nombre, const QString& tex) {
    Sql(QStringLiteral("INSERT INTO \"DEMO%1\" (ANO, DAT, NOMCAS, TEX) VALUES (?, ?, ?, ?)").arg(f),
        {ano, dat, QString::fromLatin1(nombre), tex});
  }
  int Filas(int f, const QString& ano) {
    return static_cast<int>(
        Demo()->Ejecutar(QStringLiteral("SELECT DAT FROM \"DEMO%1\" WHERE ANO = ?").arg(f), {ano}).Filas.size());
  }
  void Abrir() {
    p = std::make_unique<TF291>();
    ASSERT_TRUE(MostrarActiva(p.get()));
    QApplication::processEvents();
  }
  TEntrada* Entrada(const char* n) const { return qobject_cast<TEntrada*>(p->Casilla(QString::fromLatin1(n))); }
  bool Enfocada(const char* n) const {
    QWidget* w = p->Casilla(QString::fromLatin1(n));
    QWidget* f = QApplication::focusWidget();
    return w && f && (w == f || w->isAncestorOf(f));
  }
  // The period chosen again, as leaving its field after a change does.
  void ElegirPeriodo(const char* cod) {
    p->Periodo->setValor(QString::fromLatin1(cod));
    p->PeriodoSalidaconCambio();
  }
};

TEST_F(F291Test, AbreElPrimerPeriodoDe2009SinResumenNiRecarga) {
  Periodo("A09", 20090101, 20091231);
  Periodo("P10", 20100101, 20101231);
  Fila(140, QStringLiteral("A09"), 1, "C0567", QStringLiteral("50,00"));
  Abrir();
  EXPECT_EQ(p->windowTitle(), QStringLiteral("Visualización de la declaración 2009"));
  EXPECT_EQ(p->Periodo->Valor().toString().trimmed(), QStringLiteral("A09"));
  EXPECT_EQ(Entrada("C0567")->Valor().toDouble(), 50.0);
  EXPECT_EQ(p->TableroPagina.size(), 26);
  EXPECT_EQ(p->NumeroPagina->Valor().toInt(), 1);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  // Button 7 has no line: no summary in 2009; 1, 2, 8 and 9 are the 2010
  // ones; 5 writes the agency's file, 6 prints the draft.
  const QStringList botones = p->Barra1->Botones();
  EXPECT_EQ(botones.value(26), QStringLiteral("*"));
  EXPECT_EQ(botones.value(20), QStringLiteral("Diskette*Grabar impuesto"));
  EXPECT_EQ(botones.value(28), QStringLiteral("Siguiente*Página siguiente"));
  EXPECT_TRUE(p->Barra1->Icono(2)->isEnabled());
  EXPECT_TRUE(p->Barra1->Icono(5)->isEnabled());
  EXPECT_TRUE(p->Barra1->Icono(6)->isEnabled());
  EXPECT_FALSE(p->Barra1->Icono(7)->isEnabled());
  // No other screen reads the 2009 return again.
  EXPECT_EQ(RecargaImpuesto(2009), nullptr);
  EXPECT_EQ(p->findChildren<QToolButton*>(QStringLiteral("BotonBalance")).size(), 0);

  ElegirPeriodo("P10");
  EXPECT_EQ(Mensajes().Textos(), QStringList{"El periodo no corresponde al ejercicio 2009|"});
  EXPECT_TRUE(p->Periodo->Valor().toString().trimmed().isEmpty());
  EXPECT_TRUE(p->Periodo->isAncestorOf(QApplication::focusWidget()));
}

// One page at a time whatever the format, page 9 included; Home, End and
// F7 change nothing; the focus stays in the box it was in.
TEST_F(F291Test, LasPaginasDeUnaEnUna) {
  Periodo("A09", 20090101, 20091231);
  Fila(140, QStringLiteral("A09"), 1, "C0567", QStringLiteral("50,00"));
  Abrir();
  struct TMov {
    int Desde, Funcion, Hasta;
  };
  for (int plan : {1, 2}) {
    p->Estado().TipodePlan = plan;
    for (const TMov& m : {TMov{8, 9, 9}, TMov{10, 8, 9}, TMov{8, 34, 9}, TMov{10, 31, 9}, TMov{1, 8, 1},
                          TMov{25, 9, 25}, TMov{24, 9, 25}, TMov{5, 33, 5}, TMov{5, 35, 5}, TMov{5, 7, 5}}) {
      p->MostrarPagina(m.Desde);
      p->Barra1Funcion(m.Funcion);
      EXPECT_EQ(p->Estado().Pagina, m.Hasta) << plan << ": " << m.Desde << " " << m.Funcion;
      EXPECT_TRUE(p->TableroPagina[m.Hasta]->isVisible()) << plan << ": " << m.Desde << " " << m.Funcion;
      EXPECT_EQ(p->NumeroPagina->Valor().toInt(), m.Hasta);
    }
  }
  // A move from page 14 keeps the focus in the period (the 2010 screen
  // takes it to C0640); the keys of Home, End and F7 do nothing.
  p->MostrarPagina(14);
  p->Periodo->Foco();
  p->Barra1Funcion(9);
  EXPECT_EQ(p->Estado().Pagina, 15);
  EXPECT_TRUE(p->Periodo->isAncestorOf(QApplication::focusWidget()));
  for (Qt::Key tecla : {Qt::Key_Home, Qt::Key_End, Qt::Key_F7}) {
    Teclado::Pulsar(tecla);
    EXPECT_EQ(p->Estado().Pagina, 15) << tecla;
    EXPECT_TRUE(p->TableroPagina[15]->isVisible()) << tecla;
  }
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_FALSE(p->Estado().ModeloModificado);
}

// A stored return is shown as stored each time its period is chosen; it is
// calculated again (after the question) only once deleted. The question
// answered no leaves every box and the period empty.
TEST_F(F291Test, LaGrabadaSeMuestraHastaQueSeBorra) {
  Periodo("A09", 20090101, 20091231);
  Fila(140, QStringLiteral("A09"), 1, "C0567", QStringLiteral("50,00"));
  Fila(140, QStringLiteral("A09"), 2, "B0550", QStringLiteral("9,00"));
  Abrir();
  for (int vez = 0; vez < 2; ++vez) {
    ElegirPeriodo("A09");
    EXPECT_EQ(Mensajes().Textos(), QStringList()) << vez;
    EXPECT_EQ(qobject_cast<QLabel*>(p->Casilla(QStringLiteral("B0550")))->text(), QStringLiteral("9,00")) << vez;
    EXPECT_FALSE(p->Estado().ModeloModificado);
    EXPECT_EQ(p->Estado().Pagina, 1);
  }
  Mensajes().Responder(true);
  p->Barra1Funcion(2);
  EXPECT_EQ(Filas(140, QStringLiteral("A09")), 0);
  Mensajes().Limpiar();
  Mensajes().Responder(false);
  p->MostrarPagina(7);
  ElegirPeriodo("A09");
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{"El impuesto de sociedades del ejercicio 2009 no está grabado|Confirme que desea calcularlo"});
  EXPECT_TRUE(Mensajes().Confirmaciones().value(0).botonSi);
  EXPECT_TRUE(p->Periodo->Valor().toString().trimmed().isEmpty());
  EXPECT_EQ(Entrada("C0567")->Valor().toDouble(), 0.0);
  EXPECT_EQ(qobject_cast<QLabel*>(p->Casilla(QStringLiteral("B0550")))->text(), QString());
  EXPECT_EQ(qobject_cast<QLabel*>(p->Casilla(QStringLiteral("EtiDomiciliacion")))->text(), QStringLiteral("Domiciliación"));
  EXPECT_EQ(p->Estado().Pagina, 1);
  EXPECT_FALSE(p->Estado().ModeloModificado);
}

// The statements' file gone: the calculation stops with the engine's
// message and no progress window stays open.
TEST_F(F291Test, UnErrorDelMotorSeMuestraYCierraElProceso) {
  Periodo("A09", 20090101, 20091231);
  Sql(QStringLiteral("DROP TABLE \"DEMO410\""));
  Mensajes().Responder(true);
  Abrir();
  const QStringList textos = Mensajes().Textos();
  ASSERT_EQ(textos.size(), 2);
  EXPECT_EQ(textos[0], QStringLiteral("El impuesto de sociedades del ejercicio 2009 no está grabado|Confirme que desea calcularlo"));
  EXPECT_FALSE(textos[1].isEmpty());
  EXPECT_EQ(Mensajes().ProcesosVisibles(), 0);
  EXPECT_FALSE(MensajeProcesoAbierto());
  EXPECT_TRUE(p->isVisible());
}

// Function 5 saves and writes the 2009 file, then always offers the
// agency's page; a file that cannot be written shows its message and asks
// nothing.
TEST_F(F291Test, LaFuncion5EscribeElFicheroYPreguntaSiempre) {
  Periodo("A09", 20090101, 20091231);
  Fila(140, QStringLiteral("A09"), 1, "C0567", QStringLiteral("50,00"));
  Abrir();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ParametrosActual().RutaFicherosAEAT = dir.path() + QLatin1Char('/');
  // An activity with its CNAE-2009 code (Real Decreto 475/2007), which page 1
  // carries: the file is written with no warning.
  ParametrosActual().CNAEActividad = QStringLiteral("6920");
  ParametrosActual().CIF = QStringLiteral("B-12345678");
  Mensajes().Limpiar();
  Mensajes().Responder(false);
  p->Barra1Funcion(5);
  const QString fichero = dir.path() + QStringLiteral("/B1234567.200");
  EXPECT_EQ(Mensajes().Textos(), (QStringList{QStringLiteral("Se ha generado el fichero ") + fichero +
                                               QStringLiteral("|¿ Desea acceder a la página Web de la Agencia Tributaria ?")}));
  QFile f(fichero);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.readAll().startsWith("<T200020090"));
  f.close();
  EXPECT_FALSE(p->Estado().ModeloModificado);
  ASSERT_TRUE(QFile::remove(fichero));
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("B1234567.200")));
  Mensajes().Limpiar();
  p->Barra1Funcion(5);
  EXPECT_EQ(Mensajes().Confirmaciones().size(), 0);
  ASSERT_EQ(Mensajes().Textos().size(), 1);
  EXPECT_FALSE(Mensajes().Textos()[0].startsWith(QStringLiteral("Se ha generado")));
}

// The draft of 2009: its own items on pages 1, 2, 19, 20 and 25 only, each
// in the 2009 definition; the accounts marks by the format alone, the
// offices and the period's kind from its bounds on page 1.
class Borrador2009 : public F291Test {
 protected:
  void SetUp() override {
    F291Test::SetUp();
    for (int f : {33, 127, 128, 130, 136, 138, 149, 188, 456})
      Sql(QStringLiteral("DELETE FROM \"DEMO%1\"").arg(f, 3, 10, QLatin1Char('0')));
    ParametrosActual().CIF = QStringLiteral("B12345674");
    ParametrosActual().Nombre = QStringLiteral("EMPRESA DEL BORRADOR SL");
    ParametrosActual().NombreSecretario = QStringLiteral("SECRETARIO");
    ParametrosActual().CodigoAdministracion = 28601;
    ReiniciarInformesRave();
  }
  void TearDown() override {
    EstablecerVisorPDF({});
    ReiniciarInformesRave();
    F291Test::TearDown();
  }
  void Insertar(int f, const QStringList& Campos, const QVariantList& Valores) {
    QStringList marcas;
    for (int i = 0; i < Campos.size(); ++i) marcas << QStringLiteral("?");
    Sql(QStringLiteral("INSERT INTO \"DEMO%1\" (%2) VALUES (%3)")
            .arg(f, 3, 10, QLatin1Char('0'))
            .arg(Campos.join(','), marcas.join(',')),
        Valores);
  }
  static TEstadoImpuesto200 Estado(int Ejercicio, int TipodePlan) {
    TEstadoImpuesto200 e;
    e.Ejercicio = Ejercicio;
    e.Periodo = QStringLiteral("A09");
    e.TipodePlan = TipodePlan;
    return e;
  }
};

TEST_F(Borrador2009, SoloSusPaginasYCadaElementoEnLaDefinicion) {
  ParametrosActual().CaracteristicasSociedades = QString(64, QLatin1Char('*'));
  Insertar(33, {"COD", "NUM", "NIF", "ADM", "ADMPOD", "ADMCES", "PROPAI", "NOMCOM"},
           {1, 1, "A1", "*", 20090101, 0, "28", "CON PROVINCIA"});
  Insertar(33, {"COD", "NUM", "NIF", "ADM", "ADMPOD", "ADMCES", "PROPAI", "NOMCOM"},
           {1, 2, "A2", "*", 20090101, 0, "", "SIN PROVINCIA"});
  Insertar(456, {"EJE", "FECINI", "FECFIN", "FECINR"}, {"A09", 20090101, 20090630, 20100415});
  for (int n = 1; n <= 7; ++n) {
    Insertar(138, {"EJE", "LIN", "DES", "ENT", "FIS", "PAIS", "IMP"}, {"A09", n, "SERVICIOS", "ENTIDAD", "*", "KY", 100.0});
    Insertar(188, {"EJE", "LIN", "NIF", "FIS", "NOM", "PRO", "IMP", "TIPVIN", "TIPOPE", "INGPAG", "METVAL"},
             {"A09", n, QStringLiteral("V%1").arg(n), "", "VINCULADA", "08", 75.0, 12, 3, 2, 5});
    Insertar(127, {"EJE", "COD", "NIF", "IMP"}, {"A09", n, QStringLiteral("G%1").arg(n), 10.0});
  }
  TEstadoImpuesto200 e = Estado(2009, 1);
  const auto escritos = borrador_prueba::Escritos(e, 25);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_EQ(borrador_prueba::PaginasPropias(escritos), (QList<int>{1, 2, 19, 20, 25}));
  const auto& p1 = escritos[1];
  // Characteristic 26 does not keep the 2009 accounts mark off.
  EXPECT_EQ(p1.value("C0052") + p1.value("C0055"), QStringLiteral("XX"));
  for (const char* no : {"C0051", "C0054", "C0027", "C0050", "C0057"}) EXPECT_FALSE(p1.contains(no)) << no;
  EXPECT_EQ(p1.value("C0056"), QStringLiteral("X"));
  // Only the start is the year's: the kind from the bounds alone.
  EXPECT_EQ(p1.value("C1001") + ' ' + p1.value("C1002") + ' ' + p1.value("C1003"),
            QStringLiteral("01/01/2009 30/06/2009 3"));
  EXPECT_EQ(p1.value("AdmCod"), QStringLiteral("28601"));
  EXPECT_EQ(p1.value("C1008"), QStringLiteral("20100415"));
  const auto& p2 = escritos[2];
  EXPECT_EQ(p2.value("Provincia_A_1") + ' ' + p2.value("Domicilio_A_1"), QStringLiteral("28 Madrid"));
  EXPECT_EQ(p2.value("Nombre_A_2"), QStringLiteral("SIN PROVINCIA"));
  EXPECT_FALSE(p2.contains(QStringLiteral("Provincia_A_2")));
  EXPECT_FALSE(p2.contains(QStringLiteral("Domicilio_A_2")));
  const auto& p19 = escritos[19];
  EXPECT_EQ(p19.value("NIF19") + ' ' + p19.value("Descripcion_C1_6") + ' ' + p19.value("Importe_C1_6"),
            QStringLiteral("B12345674 SERVICIOS 100,00"));
  EXPECT_EQ(p19.value("C1384") + p19.value("C1390") + ' ' + p19.value("C0987"), QStringLiteral("G1G7 70,00"));
  const auto& p20 = escritos[20];
  EXPECT_EQ(p20.value("NIF_19_6") + p20.value("Fisica_19_6") + p20.value("Vinculacion_19_6") + p20.value("IP_19_6") +
                p20.value("Metodo_19_6"),
            QStringLiteral("V6JlP2b"));
  const auto& p25 = escritos[25];
  EXPECT_EQ(p25.value("Desde") + ' ' + p25.value("Hasta") + ' ' + p25.value("C1620"),
            QStringLiteral("01/01/2009 30/06/2009 3"));
  EXPECT_EQ(p25.value("AdmCod2") + ' ' + p25.value("EtiEjercicio2"), QStringLiteral("28601 2009"));
}

// The accounts marks of page 1 by year and format: characteristic 26
// leaves the second mark off from 2010, never in 2009.
struct TCasoMarcas {
  int ejercicio, tipo;
  bool con26;
  const char* marcas;
};

class MarcasCuentas : public Borrador2009, public ::testing::WithParamInterface<TCasoMarcas> {};

TEST_P(MarcasCuentas, SegunElAnoYElFormato) {
  const TCasoMarcas& k = GetParam();
  ParametrosActual().CaracteristicasSociedades = QString(26, QLatin1Char(' '));
  if (k.con26) ParametrosActual().CaracteristicasSociedades[25] = QLatin1Char('*');
  TEstadoImpuesto200 e = Estado(k.ejercicio, k.tipo);
  ProcesarInformeRave(0, borrador_prueba::Informe(k.ejercicio), QStringLiteral("Pagina1"));
  const auto antes = borrador_prueba::Textos(QStringLiteral("Pagina1"));
  const auto p1 = borrador_prueba::Rellenar(e, 1);
  QStringList puestas;
  for (const char* m : {"C0051", "C0052", "C0054", "C0055"})
    if (p1.value(m) == QLatin1String("X") && antes.value(m).isEmpty()) puestas << QString::fromLatin1(m);
  EXPECT_EQ(puestas.join(' '), QString::fromLatin1(k.marcas));
  EXPECT_EQ(Mensajes().Textos(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Casos, MarcasCuentas,
                         ::testing::Values(TCasoMarcas{2009, 1, true, "C0052 C0055"},
                                           TCasoMarcas{2009, 2, true, "C0051 C0054"},
                                           TCasoMarcas{2009, 1, false, "C0052 C0055"},
                                           TCasoMarcas{2010, 1, true, "C0052"},
                                           TCasoMarcas{2010, 2, true, "C0051"},
                                           TCasoMarcas{2010, 2, false, "C0051 C0054"}));

// F6 stores the return and prints the 25 pages from what it stored; F7
// prints nothing.
TEST_F(Borrador2009, F6GrabaEImprimeLasVeinticincoPaginas) {
  Periodo("A09", 20090101, 20091231);
  Fila(140, QStringLiteral("A09"), 1, "B0329", QStringLiteral("12.345,67"));
  Abrir();
  Mensajes().Limpiar();
  Sql(QStringLiteral("DELETE FROM \"DEMO140\""));
  const QString texto = borrador_prueba::Listado([] { Teclado::Pulsar(Qt::Key_F6); });
  ASSERT_FALSE(texto.isEmpty());
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_GT(Filas(140, QStringLiteral("A09")), 0);
  EXPECT_EQ(Mensajes().textosProceso.value(0), QStringLiteral("Grabando impuesto de sociedades del ejercicio"));
  EXPECT_EQ(Mensajes().textosProceso.filter(QStringLiteral("Página ")).size(), 25);
  EXPECT_FALSE(p->Estado().ModeloModificado);
  if (texto != QStringLiteral("(pdf)")) {
    EXPECT_TRUE(texto.contains(QStringLiteral("12.345,67")));
    EXPECT_TRUE(texto.contains(QStringLiteral("EMPRESA DEL BORRADOR SL")));
  }
  Mensajes().Limpiar();
  EXPECT_TRUE(borrador_prueba::Listado([] { Teclado::Pulsar(Qt::Key_F7); }).isEmpty());
  EXPECT_TRUE(Mensajes().textosProceso.isEmpty());
}

}  // namespace
