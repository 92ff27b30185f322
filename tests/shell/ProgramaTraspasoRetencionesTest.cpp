// The whole program, offscreen, with the demonstration company open on the
// local engine and linked to a fixture payroll database: "Traspaso de
// Retenciones a Nóminas" (screen 64) opens from its ribbon button with the
// link's labels, March 2015 is typed into both fields and F1 passes the
// month's two received invoices of one supplier to the payroll company's
// payee and yearly withholdings; the screen is saved as a picture. A link
// that does not reach a payroll database is told and closes the screen.

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <memory>
#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "controls/Entrada.h"
#include "data/InsertarRegistros.h"
#include "links/P64.h"
#include "platform/db/ConexionBD.h"
#include "shell/P00.h"
#include "shell/RibbonVZK.h"
#include "support/BaseDatosPrueba.h"
#include "support/MensajesGuionados.h"
#include "support/NominasPrueba.h"
#include "support/programa/EntornoPrograma.h"
#include "support/widgets/Teclado.h"

namespace {

const QChar Y(0x00FF);

// The payroll program's registry line and database NOM1 with company 3.
TConexionBD* CrearNominas(TRaizTemporal& Raiz, std::unique_ptr<TNominasPrueba>& Nominas) {
  Nominas = std::make_unique<TNominasPrueba>(Raiz, mbLocal);
  Nominas->Fila(9, {{QStringLiteral("EMP"), 3}, {QStringLiteral("NOM"), QStringLiteral("EMPRESA NOMINAS")}});
  return Nominas->Conexion();
}

// The link of the open company to a payroll database, company 3, with
// the payroll options shown as the parameters screen leaves them.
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
  p.TipoBdNOM = ObtenerAplicacion()->TipoBD;
  p.Empresas[1] = 3;
}

TEST(ProgramaTraspasoRetencionesTest, MarzoDe2015PasaANominasDesdeLaCinta) {
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  std::unique_ptr<TNominasPrueba> nominas;
  TConexionBD* nom = CrearNominas(entorno.Raiz, nominas);

  bool enCinta = false, abierta = false;
  QString unidad, bd, inicial, final_;
  QStringList avisos;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    Enlazar(principal, QStringLiteral("NOM1"));
    const int digitos = ParametrosActual().DigitosPlan;
    const QString cuenta = QStringLiteral("41") + QString(digitos - 4, QLatin1Char('0')) + QStringLiteral("23");
    InsertarRegistroConCampos(415, {cuenta}, {"NOM", "NIF", "SUBCLA"},
                              {QStringLiteral("GESTORIA PEREZ SL"), QStringLiteral("B12345674"), 7});
    const struct {
      int cod, fec;
      double base, cuota;
    } facturas[] = {{901, 20150305, 1000.00, 150.00}, {902, 20150320, 500.00, 75.00}};
    for (const auto& f : facturas)
      InsertarRegistroConCampos(6, {QStringLiteral("2015"), QStringLiteral("RC"), QString::number(f.cod)},
                                {"FEC", "ASITIP", "TIPRET", "CLIPRO", "BASRET", "PORRET", "CUORET"},
                                {f.fec, 2, 1, cuenta, f.base, 15.0, f.cuota});
    enCinta = HabilitadaEnCinta(principal, 64);
    principal.Cinta()->ClickenOpcion(64);
    QCoreApplication::processEvents();
    if (auto* f = qobject_cast<TF64*>(principal.Pantalla(64))) {
      abierta = f->Enlazada();
      unidad = f->LabelUnidad->text();
      bd = f->LabelBD->text();
      f->FechaInicial->Foco();
      Teclado::Teclear(QStringLiteral("032015"));
      Teclado::Salir();
      f->FechaFinal->Foco();
      Teclado::Teclear(QStringLiteral("032015"));
      Teclado::Salir();
      inicial = f->FechaInicial->Valor().toString();
      final_ = f->FechaFinal->Valor().toString();
      CapturarArtefacto(f, QStringLiteral("Pantalla64.png"));
      f->FechaInicial->Foco();
      Teclado::Pulsar(Qt::Key_F1);
      QCoreApplication::processEvents();
      f->close();
      QCoreApplication::processEvents();
    }
    avisos = Mensajes().Textos();
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(enCinta);
  EXPECT_TRUE(abierta);
  EXPECT_EQ(bd, QStringLiteral("Base de datos: NOM1"));
  EXPECT_TRUE(unidad.startsWith(QStringLiteral("Unidad: "))) << unidad.toStdString();
  EXPECT_EQ(inicial, QStringLiteral("201503"));
  EXPECT_EQ(final_, QStringLiteral("201503"));
  EXPECT_TRUE(avisos.isEmpty()) << avisos.join('|').toStdString();
  const TResultadoSQL p = nom->Ejecutar(QStringLiteral("SELECT COD, NOM, CLA, SUB FROM NOM1027 WHERE EMP = 3"));
  ASSERT_EQ(p.Filas.size(), 1);
  EXPECT_EQ(p.Filas[0][0].toInt(), 410023);
  EXPECT_EQ(p.Filas[0][1].toString().trimmed(), QStringLiteral("GESTORIA PEREZ SL"));
  EXPECT_EQ(p.Filas[0][2].toString().trimmed(), QStringLiteral("G"));
  EXPECT_EQ(p.Filas[0][3].toInt(), 7);
  const TResultadoSQL r = nom->Ejecutar(
      QStringLiteral("SELECT ANO, RETR3, RETE3, RETRT1, RETET1, RETRTO, RETETO, CLA FROM NOM1028 WHERE EMP = 3"));
  ASSERT_EQ(r.Filas.size(), 1);
  EXPECT_EQ(r.Filas[0][0].toInt(), 2015);
  const qint64 esperado[] = {150000, 22500, 150000, 22500, 150000, 22500};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(std::llround(r.Filas[0][1 + i].toDouble() * 100), esperado[i]) << i;
  EXPECT_EQ(r.Filas[0][7].toString().trimmed(), QStringLiteral("G"));
}

// The hosted kind, with no hosted service answering here: the labels show
// the hosted user and the database, never the password; the link fails, is
// told, and the screen closes.
TEST(ProgramaTraspasoRetencionesTest, EnlaceAlojadoQueFallaCierraLaPantalla) {
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  std::unique_ptr<TNominasPrueba> nominas;
  CrearNominas(entorno.Raiz, nominas);
  QStringList avisos;
  QString unidad, bd;
  bool abiertaAntes = false, abiertaTras = true;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    Enlazar(principal, QStringLiteral("usuario1") + Y + QStringLiteral("clave-secreta") + Y + QStringLiteral("NOM1"));
    ParametrosActual().TipoBdNOM = 4;
    principal.Cinta()->ClickenOpcion(64);
    QPointer<TF64> f = qobject_cast<TF64*>(principal.Pantalla(64));
    if (f) {
      abiertaAntes = true;
      unidad = f->LabelUnidad->text();
      bd = f->LabelBD->text();
    }
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    abiertaTras = f && f->isVisible();
    avisos = Mensajes().Textos();
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(abiertaAntes);
  EXPECT_EQ(unidad, QStringLiteral("Usuario Cloud: usuario1"));
  EXPECT_EQ(bd, QStringLiteral("Base de datos: NOM1"));
  EXPECT_EQ(avisos.count(QStringLiteral("Los parámetros de enlace con Nóminas son incorrectos|")), 1)
      << avisos.join('|').toStdString();
  EXPECT_FALSE(avisos.join(' ').contains(QStringLiteral("clave-secreta")));
  EXPECT_FALSE(abiertaTras);
}

}  // namespace
