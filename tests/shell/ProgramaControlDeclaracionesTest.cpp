// The whole program, offscreen, on the demonstration company (local
// engine) with the client companies EMP1 to EMP4 beside it: "Listado de
// control de declaraciones" (147) opened from the menu lists the Modelo
// 130 amounts of 2015 of EMP1's partners to a PDF file, and the screen is
// saved as a picture.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "accounting/Asientos.h"
#include "app/Aplicacion.h"
#include "controls/Entrada.h"
#include "listings/data/Informe.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "support/EmpresasClientesPrueba.h"
#include "support/Entorno.h"
#include "support/MensajesGuionados.h"
#include "support/programa/EntornoPrograma.h"
#include "tax/batch/P147.h"

namespace {

TEST(ProgramaControlDeclaraciones, El130DelAnoDesdeElMenuAPDF) {
  FijarReloj(QDateTime(QDate(2015, 7, 15), QTime(10, 0)));
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  bool abierta = false, listado = false;
  QString pdf;
  QStringList mensajes;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    TAplicacion* a = ObtenerAplicacion();
    CrearEmpresasClientes(*a);
    GrabarEmpresaCliente(*a, QStringLiteral("EMP1"), 33, {QStringLiteral("1"), QStringLiteral("1")},
                         {{QStringLiteral("NOMCOM"), QStringLiteral("Pérez García, María")},
                          {QStringLiteral("SOCIO"), QStringLiteral("*")}});
    GrabarEmpresaCliente(*a, QStringLiteral("EMP1"), 98,
                         {QStringLiteral("2015"), QStringLiteral("1"), QStringLiteral("1")},
                         {{QStringLiteral("CAS1"), 1234.5}, {QStringLiteral("CAS14"), 246.9}});
    TValoresAsiento periodo;
    periodo.Valor(QStringLiteral("NOM"), QStringLiteral("Ejercicio 2015"));
    periodo.Valor(QStringLiteral("INI"), 20150101);
    periodo.Valor(QStringLiteral("FIN"), 20151231);
    periodo.Valor(QStringLiteral("MON"), 2);
    periodo.GrabarConClave(20, {QStringLiteral("2015")});
    Mensajes().Limpiar();
    if (!EnCinta(principal, 147)) return;
    QCoreApplication::processEvents();
    auto* f = qobject_cast<TF147*>(principal.Pantalla(147));
    abierta = f != nullptr;
    if (!f) return;
    f->Ejercicio->setValor(QStringLiteral("2015"));
    f->Modelo->setValor(kControl130);
    f->TipoListado->setValor(kImportesPorPeriodo);
    pdf = QDir(carpeta.path()).filePath(QStringLiteral("Control130.pdf"));
    f->Informe1->RutaPDF = pdf;
    listado = f->ListarControl(26);
    QCoreApplication::processEvents();
    CapturarArtefacto(&principal, QStringLiteral("Pantalla147_ControlDeclaraciones.png"));
    mensajes = Mensajes().Textos();
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  FijarReloj(MomentoPrueba());
  ASSERT_TRUE(abierta) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_TRUE(listado) << mensajes.join('\n').toStdString();
  EXPECT_TRUE(QFileInfo::exists(pdf)) << mensajes.join('\n').toStdString();
  EXPECT_GT(QFileInfo(pdf).size(), 0);
}

}  // namespace
