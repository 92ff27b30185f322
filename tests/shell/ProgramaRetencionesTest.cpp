// The whole program, offscreen, on the demonstration company (local
// engine), clock on 15 July 2015: received invoices of 2015 with
// withholding written into its journal, the menu entry "Listado de
// Retenciones" opens screen 92, the year's listing grouped by subaccount
// goes to a PDF file, and the screen is saved as a picture.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "controls/Entrada.h"
#include "data/InsertarRegistros.h"
#include "listings/data/Informe.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "support/MensajesGuionados.h"
#include "support/TablasCatalogo.h"
#include "support/programa/EntornoPrograma.h"
#include "tax/withholding/P92.h"

namespace {

void Factura(int Cod, int Fec, const char* Clipro, int Tipret, double Bas, double Cuo) {
  QStringList campos;
  QVariantList valores;
  const QVariantMap fila{{"ASI", Cod},       {"FEC", Fec},       {"ASITIP", 2},      {"CLIPRO", Clipro},
                         {"TIPRET", Tipret}, {"BASRET", Bas},    {"PORRET", 15.0},   {"CUORET", Cuo},
                         {"TOTFAC", Bas},    {"DOB", QString()}, {"TIPFAC", 1}};
  for (const TColumnaCatalogo& c : tablas_catalogo::ColumnasInstaladas(6))
    if (!c.Clave && fila.contains(c.Campo)) {
      campos << c.Campo;
      valores << fila.value(c.Campo);
    }
  EXPECT_TRUE(InsertarRegistroConCampos(6, {QStringLiteral("2015"), QStringLiteral("FR"), QString::number(Cod)},
                                        campos, valores));
}

TEST(ProgramaRetenciones, ElListadoDelAnoDesdeElMenuAPDF) {
  tablas_catalogo::ColumnasInstaladas(6);
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  bool abierta = false, listado = false;
  QString pdf, titulo;
  QStringList mensajes;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    FijarReloj(QDateTime(QDate(2015, 7, 15), QTime(10, 0)));
    Factura(10, 20150110, "40000008", 1, 1000, 150);
    Factura(11, 20150210, "40000123", 1, 2000, 300);
    Factura(12, 20150310, "40000008", 2, 800, 152);
    Factura(13, 20150610, "40000008", 0, 900, 0);
    ParametrosActual().PeriodoDefecto = QStringLiteral("2015");
    Mensajes().Limpiar();
    if (!EnCinta(principal, 92)) return;
    QCoreApplication::processEvents();
    auto* f = qobject_cast<TF92*>(principal.Pantalla(92));
    abierta = f != nullptr;
    if (!f) return;
    f->Ejercicio->setValor(QStringLiteral("2015"));
    f->EjercicioSalidaconCambio();
    f->FechaInicial->setValor(20150101);
    f->Fechafinal->setValor(20151231);
    f->PonerTitulo();
    titulo = f->TituloListado->Text().trimmed();
    f->Agrupar->setValor(QStringLiteral("*"));
    pdf = QDir(carpeta.path()).filePath(QStringLiteral("Retenciones.pdf"));
    f->Informe1->RutaPDF = pdf;
    listado = f->ListarRetenciones(26);
    QCoreApplication::processEvents();
    CapturarArtefacto(&principal, QStringLiteral("Pantalla92_Retenciones.png"));
    mensajes = Mensajes().Textos();
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  FijarReloj(QDateTime());
  ASSERT_TRUE(abierta) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(titulo, "Retenciones del 01/01/2015 al 31/12/2015");
  EXPECT_TRUE(listado) << mensajes.join('\n').toStdString();
  EXPECT_TRUE(QFileInfo::exists(pdf)) << mensajes.join('\n').toStdString();
}

}  // namespace
