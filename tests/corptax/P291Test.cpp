// Screen 291, the 2009 return, on the demonstration company offscreen: it
// opens on the first period begun in 2009 and refuses another year's; the
// bar has no summary; its 25 pages move one at a time, page 9 never
// skipped, Home, End and F7 doing nothing and the focus staying where it
// was; it is never the return another screen reads again; a stored return
// is shown as stored every time and calculated again only after its
// delete; the question answered no leaves the period empty; a record
// access that fails shows the engine's message with the progress window
// closed.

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
#include "platform/db/ConexionBD.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "statements/data/RecargaImpuesto.h"
#include "support/AplicacionInstalada.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/widgets/Teclado.h"

namespace {

class F291Test : public ::testing::Test, public TAplicacionInstalada {
 protected:
  void SetUp() override {
    raiz.CopiarInstalacion();
    ASSERT_NO_FATAL_FAILURE(AbrirAplicacion());
    OlvidarDisenos200();
    Mensajes().Limpiar();
    ParametrosActual().TipoPlan = 1;
    Sql(QStringLiteral("DELETE FROM \"DEMO140\""));
    Sql(QStringLiteral("DELETE FROM \"DEMO150\""));
    Sql(QStringLiteral("DELETE FROM \"DEMO020\" WHERE INI >= 20090101 AND INI <= 20091231"));
    InicializarPeriodosLeidos();
  }
  void TearDown() override {
    if (p) {
      p->Estado().ModeloModificado = false;
      p.reset();
    }
    OlvidarDisenos200();
    CerrarAplicacion();
  }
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
  std::unique_ptr<TF291> p;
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
  // ones; 5 writes the agency's file, 6 stays off until the draft prints.
  const QStringList botones = p->Barra1->Botones();
  EXPECT_EQ(botones.value(26), QStringLiteral("*"));
  EXPECT_EQ(botones.value(20), QStringLiteral("Diskette*Grabar impuesto"));
  EXPECT_EQ(botones.value(28), QStringLiteral("Siguiente*Página siguiente"));
  EXPECT_TRUE(p->Barra1->Icono(2)->isEnabled());
  EXPECT_TRUE(p->Barra1->Icono(5)->isEnabled());
  for (int b : {6, 7}) EXPECT_FALSE(p->Barra1->Icono(b)->isEnabled()) << b;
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
            QStringList{"El impuesto de sociedades del ejercicio no está grabado|Confirme que desea calcularlo"});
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
  EXPECT_EQ(textos[0], QStringLiteral("El impuesto de sociedades del ejercicio no está grabado|Confirme que desea calcularlo"));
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

}  // namespace
