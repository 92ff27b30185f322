// Screen 214 on the demonstration company linked to a corporate-tax
// database, offscreen: the first activation proposes the year before
// today's and every return, a later activation keeps what was typed; a
// run reads the corporate-tax database with as many statements for 300
// companies as for 3; a link to a database that is not there lists nothing
// and says so.

#include <QApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "controls/Entrada.h"
#include "corptax/P214.h"
#include "data/AccesoRegistros.h"
#include "listings/data/Informe.h"
#include "platform/db/ConexionBD.h"
#include "platform/rtl/Reloj.h"
#include "support/AplicacionInstalada.h"
#include "support/MensajesGuionados.h"
#include "support/SociedadesPrueba.h"
#include "support/widgets/Teclado.h"

namespace {

class F214Test : public ::testing::Test, public TAplicacionInstalada {
 protected:
  void SetUp() override {
    raiz.CopiarInstalacion();
    soc = std::make_unique<TSociedadesPrueba>(raiz, mbLocal);
    ASSERT_NO_FATAL_FAILURE(AbrirAplicacion());
    TParametrosActual& p = ParametrosActual();
    p.BDDEVADA = QStringLiteral("SOC1");
    p.DiscoDEVADA.clear();
    p.TipoBdSOC = a->TipoBD;
  }
  void TearDown() override {
    if (f) {
      f->close();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    FijarReloj(QDateTime());
    soc.reset();
    CerrarAplicacion();
  }
  void Abrir() {
    f = new TF214();
    ASSERT_TRUE(MostrarActiva(f));
    QApplication::processEvents();
  }
  // Companies Desde to Hasta, every other one with its 2014 return.
  void Empresas(int Desde, int Hasta) {
    soc->Conexion()->Ejecutar(QStringLiteral("BEGIN"));
    for (int c = Desde; c <= Hasta; ++c) {
      soc->Fila(1, {{"COD", c}, {"NOM", QStringLiteral("EMPRESA %1").arg(c)}});
      if (c % 2) continue;
      soc->Fila(30, {{"COD", c}, {"ANO", 2014}, {"DAT", 1}, {"NOMCAS", "C0599"}, {"TEX", "100,00"}});
      soc->Fila(30, {{"COD", c}, {"ANO", 2014}, {"DAT", 2}, {"NOMCAS", "C0621"}, {"TEX", "-5,00"}});
    }
    soc->Conexion()->Ejecutar(QStringLiteral("COMMIT"));
  }
  // Statements a listing of 2014 to a PDF file runs on the corporate-tax
  // database.
  int SentenciasListado() {
    TAccesoFichero acceso;
    EXPECT_TRUE(AccesoFichero(14030, acceso));
    TConexionBD* c = acceso.ConexionSentencias();
    if (!c) return -1;
    f->Ejercicio->setValor(2014);
    const int antes = c->SentenciasEjecutadas;
    f->Informe1->RutaPDF = carpeta.filePath(QStringLiteral("RESUMEN.PDF"));
    EXPECT_TRUE(f->ListarResumen(26));
    return c->SentenciasEjecutadas - antes;
  }
  std::unique_ptr<TSociedadesPrueba> soc;
  QPointer<TF214> f;
  QTemporaryDir carpeta;
};

TEST_F(F214Test, ElAnoAnteriorYTodasLasDeclaracionesSoloLaPrimeraVez) {
  FijarReloj(QDateTime(QDate(2015, 3, 10), QTime(9, 0)));
  ASSERT_NO_FATAL_FAILURE(Abrir());
  EXPECT_EQ(f->Ejercicio->Valor().toInt(), 2014);
  EXPECT_EQ(f->Resultado->Valor().toInt(), 1);
  f->Ejercicio->Foco();
  Teclado::Teclear(QStringLiteral("2012"));
  Teclado::Salir();
  f->Resultado->setValor(7);
  f->FormActivate();
  EXPECT_EQ(f->Ejercicio->Valor().toInt(), 2012);
  EXPECT_EQ(f->Resultado->Valor().toInt(), 7);
}

TEST_F(F214Test, LasMismasSentenciasPara3QuePara300Empresas) {
  Empresas(1, 3);
  ASSERT_NO_FATAL_FAILURE(Abrir());
  ASSERT_TRUE(f->Enlazada());
  const int tres = SentenciasListado();
  EXPECT_GT(tres, 0);
  Empresas(4, 300);
  // Every company's line is checked.
  int lineas = 0;
  const auto chequeo = f->Informe1->OnChequeoLinea;
  f->Informe1->OnChequeoLinea = [&](bool& SiImprime) {
    ++lineas;
    chequeo(SiImprime);
  };
  EXPECT_EQ(SentenciasListado(), tres);
  EXPECT_EQ(lineas, 300);
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('|').toStdString();
}

TEST_F(F214Test, SinBaseDeSociedadesNoListaYLoDice) {
  ParametrosActual().BDDEVADA = QStringLiteral("NOHAY");
  ASSERT_NO_FATAL_FAILURE(Abrir());
  EXPECT_FALSE(f->Enlazada());
  Mensajes().Limpiar();
  EXPECT_FALSE(f->ListarResumen(23));
  EXPECT_EQ(Mensajes().Textos(), QStringList{QStringLiteral("Debe indicar el enlace con el programa de Sociedades|")});
}

}  // namespace
