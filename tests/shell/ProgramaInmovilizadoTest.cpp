// The whole program, offscreen, with the demonstration company open on the
// local engine: the ribbon's "Elementos de Inmovilizado" opens the asset
// card screen, the card "Furgoneta" is typed with the keyboard, its
// forecast accepted and the card saved with F1; files 55 and 157 hold it
// and the screen is saved as a picture.

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>
#include <cmath>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/RegistrosContables.h"
#include "controls/Entrada.h"
#include "data/LeerCampos.h"
#include "data/LocalizarCampos.h"
#include "data/LocalizarRegistros.h"
#include "ledger/P95.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "shell/RibbonVZK.h"
#include "support/MensajesGuionados.h"
#include "support/widgets/Teclado.h"
#include "support/programa/EntornoPrograma.h"

namespace {

QVariant Columna(int Fichero, const char* c) {
  QVariant v;
  LeerCampo(Fichero, QString::fromLatin1(c), v);
  return v;
}

void Escribir(QWidget* Campo, const QString& Texto) {
  Campo->setFocus();
  if (!Texto.isEmpty()) Teclado::Teclear(Texto);
  Teclado::Salir();
}

void Capturar(QWidget* w, const QString& nombre) {
  const QString carpeta = QDir::current().filePath(QStringLiteral("artefactos"));
  QDir().mkpath(carpeta);
  w->grab().save(QDir(carpeta).filePath(nombre));
}

TEST(ProgramaInmovilizadoTest, LaFichaSeTecleaYSeGrabaDesdeLaCinta) {
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  bool abierta = false, grabada = false, prevision2023 = false, prevision2033 = false;
  QString nombre, dotacion, esperada, textos;
  qint64 precio = -1, valorContable = -1, importe2023 = -1, importe2033 = -1;
  int fecha = 0;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    principal.Cinta()->ClickenOpcion(95);
    auto* f = qobject_cast<TF95*>(principal.Pantalla(95));
    abierta = f != nullptr;
    if (f) {
      Escribir(f->Codigo->Edicion, QStringLiteral("1"));
      Escribir(f->Nombre->Edicion, QStringLiteral("Furgoneta"));
      f->Barra1Cuaderno(1);
      Escribir(f->FechaCompra->Edicion, QStringLiteral("01072023"));
      Escribir(f->PrecioCompra->Edicion, QStringLiteral("1000,00"));
      Escribir(f->ValorResidual->Edicion, QStringLiteral("100,00"));
      f->Tipo->setValor(1);
      f->TipoSalidaconCambio();
      f->Periodicidad->setValor(3);
      f->PeriodicidadSalidaconCambio();
      // Typed short, expanded to the chart's digits.
      esperada = ExpandirCuenta(QStringLiteral("6813"), ParametrosActual().DigitosPlan);
      Escribir(f->GastoDotacion->Edicion, QStringLiteral("6813"));
      Escribir(f->AmortizacionAcumulada->Edicion, QStringLiteral("2813"));
      Mensajes().Responder(true);
      Escribir(f->Porcentaje->Edicion, QStringLiteral("10"));
      Capturar(f, QStringLiteral("Pantalla95.png"));
      f->Nombre->Foco();
      Teclado::Pulsar(Qt::Key_F1);
      QCoreApplication::processEvents();
      textos = Mensajes().Textos().join('\n');
      f->Barra1Cuaderno(2);
      Capturar(f, QStringLiteral("Pantalla95Detalle.png"));
      grabada = LocalizarRegistro(55, 1);
      if (grabada) {
        nombre = Columna(55, "NOM").toString().trimmed();
        dotacion = Columna(55, "CUEDO2").toString().trimmed();
        fecha = Columna(55, "FECCOM").toInt();
        precio = std::llround(Columna(55, "PRE").toDouble() * 100);
        valorContable = std::llround(Columna(55, "RES").toDouble() * 100);
      }
      prevision2023 = LocalizarRegistroCampos(157, QStringLiteral("COD,ANO"), QStringLiteral("1ÿ2023"));
      if (prevision2023) importe2023 = std::llround(Columna(157, "IMP").toDouble() * 100);
      prevision2033 = LocalizarRegistroCampos(157, QStringLiteral("COD,ANO"), QStringLiteral("1ÿ2033"));
      if (prevision2033) importe2033 = std::llround(Columna(157, "IMP").toDouble() * 100);
      f->close();
      QCoreApplication::processEvents();
    }
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(abierta);
  ASSERT_TRUE(grabada) << textos.toStdString();
  EXPECT_EQ(nombre, QStringLiteral("Furgoneta"));
  EXPECT_FALSE(esperada.isEmpty());
  EXPECT_EQ(dotacion, esperada);
  EXPECT_EQ(fecha, 20230701);
  EXPECT_EQ(precio, 100000);
  EXPECT_EQ(valorContable, 100000);
  EXPECT_TRUE(prevision2023);
  EXPECT_EQ(importe2023, 4537);
  EXPECT_TRUE(prevision2033);
  EXPECT_EQ(importe2033, 4463);
}

}  // namespace
