// Screen 69, the upload to the hosted copy, offscreen on a company of the
// local engine: the default period and its dates on the first activation,
// the dates of another period, F1 without a period, F1 copying the files
// into the copy, and a copy that cannot be written said in a message.

#include <QDir>
#include <gtest/gtest.h>

#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "controls/Entrada.h"
#include "ledger/entries/P69.h"
#include "platform/win/Rutas.h"
#include "recordbar/EntradaConsulta.h"
#include "support/AplicacionPrueba.h"
#include "support/EmpresaPantalla.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/widgets/Teclado.h"

namespace {

// Builds a temporary root and a local company for each case, opens the screen through Abrir, and
// then checks its fields, the scripted messages or the rows that reached the copy. SetUp supplies
// a file list, two periods and two series. Copia must run before F1 for the upload to find a
// database to write to. Messages and company parameters are shared state, so SetUp resets both.
class P69 : public ::testing::Test {
 protected:
  void SetUp() override {
    Mensajes().Limpiar();
    ParametrosActual().Reiniciar();
    ParametrosActual().PeriodoDefecto = QStringLiteral("2024");
    SituarEnRaiz(e.App(), raiz);
    const QChar s(0x00FF);
    // One record of eleven values joined by character 0xFF. Its first two, 4 and Series, come back
    // in the F1 case as the progress text "4. Series".
    raiz.Escribir("DUVURO/CONFIG/DUVURO_F.VZK",
                  {QStringList{"4", "Series", "*", "", "", "", "", "", "", "0", "0"}.join(s)});
    e.CrearFichero(20,
                   {Definicion("COD", ftString, 5), Definicion("NOM", ftString, 40), Definicion("INI", ftInteger),
                    Definicion("FIN", ftInteger)},
                   {"COD"});
    // INI and FIN are yyyymmdd integers, so 20241231 is 31 December 2024.
    e.Insertar(20, {{"COD", "2024"}, {"NOM", "Año 2024"}, {"INI", 20240101}, {"FIN", 20241231}});
    e.Insertar(20, {{"COD", "2025"}, {"NOM", "Año 2025"}, {"INI", 20250101}, {"FIN", 20251231}});
    e.CrearFichero(4, {Definicion("COD", ftString, 3), Definicion("NOM", ftString, 40)}, {"COD"});
    e.Insertar(4, {{"COD", "A"}, {"NOM", "Serie A"}});
    e.Insertar(4, {{"COD", "B"}, {"NOM", "Serie B"}});
  }
  void TearDown() override {
    p.reset();
    ParametrosActual().Reiniciar();
  }
  // Program 8's second database, the hosted copy, with its file 4.
  TConexionBD* Copia() {
    TAplicacion& a = e.App();
    a.ExisteAplicacion[8] = true;
    a.BDAPlicacion[8] = QStringLiteral("BD");
    a.DiscoAplicacion[8] = a.DiscoPrograma;
    // Built from the same disc, root and BD name just registered in slot 8, so the table is
    // created where the upload will look for it.
    const QString carpeta = RutaPlataforma(a.DiscoAplicacion[8] + a.RutaRaiz + "\\DUVURO\\DATOS\\BD");
    QDir().mkpath(carpeta);
    TConexionBD* c = ConexionLocal(carpeta, true);
    // The table starts empty, so rows found in it later were put there by F1.
    c->Ejecutar(SentenciaCrearTabla(mbLocal, "BD004", {Definicion("COD", ftString, 3), Definicion("NOM", ftString, 40)},
                                    {"COD"}));
    return c;
  }
  void Abrir() {
    p = std::make_unique<TF69>();
    ASSERT_TRUE(MostrarActiva(p.get()));
  }

  // Members are destroyed in reverse order: the screen first, then the company, then the root
  // folder.
  TRaizTemporal raiz;
  TEmpresaPantalla e{mbLocal};
  std::unique_ptr<TF69> p;
};

TEST_F(P69, ElPeriodoPorDefectoYSusFechas) {
  Abrir();
  EXPECT_EQ(p->Periodo->Valor().toString(), "2024");
  EXPECT_EQ(p->FechaInicial->Valor().toInt(), 20240101);
  EXPECT_EQ(p->FechaFinal->Valor().toInt(), 20241231);
  EXPECT_TRUE(p->Activada());
  // Another period shows its own dates.
  p->Periodo->setValor(QStringLiteral("2025"));
  p->PeriodoSalidaconCambio();
  EXPECT_EQ(p->FechaInicial->Valor().toInt(), 20250101);
  EXPECT_EQ(p->FechaFinal->Valor().toInt(), 20251231);
  EXPECT_EQ(p->windowTitle(), "Subida de datos a Internet");
}

TEST_F(P69, SinPeriodoNoSeHaceNada) {
  // With a copy ready to be written, an empty table at the end can only come from the missing
  // period.
  TConexionBD* copia = Copia();
  // Must precede Abrir, because the first activation takes the default period.
  ParametrosActual().PeriodoDefecto.clear();
  Abrir();
  p->Periodo->Foco();
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Debe indicar el periodo de búsqueda|"});
  EXPECT_TRUE(Mensajes().procesos.isEmpty());
  EXPECT_TRUE(copia->Ejecutar("SELECT COD FROM BD004").Filas.isEmpty());
}

TEST_F(P69, F1CopiaLosFicherosEnLaCopia) {
  TConexionBD* copia = Copia();
  Abrir();
  p->Periodo->Foco();
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join(' ').toStdString();
  // The order by COD makes filas[1] series B.
  const QList<QVariantList> filas = copia->Ejecutar("SELECT COD, NOM FROM BD004 ORDER BY COD").Filas;
  ASSERT_EQ(filas.size(), 2);
  EXPECT_EQ(filas[1].value(1).toString(), "Serie B");
  ASSERT_EQ(Mensajes().procesos.size(), 1);
  EXPECT_EQ(Mensajes().procesos[0].texto, "4. Series");
  // The progress is updated once per row, with the row's code.
  EXPECT_EQ(Mensajes().procesos[0].actualizaciones, (QStringList{"A", "B"}));
}

TEST_F(P69, UnaCopiaInaccesibleLoDice) {
  // No second database for the copy.
  Abrir();
  p->Barra1Funcion(1);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"No se puede grabar el registro en el fichero 8004|"});
  // The failure must not leave a progress window open.
  EXPECT_EQ(Mensajes().ProcesosVisibles(), 0);
}

}  // namespace
