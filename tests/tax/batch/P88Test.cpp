// Screen 88 on the client companies of a temporary installation (local
// engine): the first activation's defaults, the returns read into the
// work table with its 6-character company column, the lines dropped one by
// one, and the request file written only once every check has passed.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "data/TablasMemoria.h"
#include "platform/db/ClientDataSet.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "support/EmpresasClientesPrueba.h"
#include "support/Entorno.h"
#include "support/FicheroDorado.h"
#include "support/MensajesGuionados.h"
#include "support/TrabajoLocalPrueba.h"
#include "support/widgets/Teclado.h"
#include "tax/batch/P88.h"

namespace {

// The tax-office code of the work-table line with that key.
void CodigoAdministracion(TClientDataSet* Tabla, const QString& Clave, int Codigo) {
  ModificarCampoConsulta(Tabla, Clave, QStringLiteral("CODADM"), QString::number(Codigo));
}

QByteArray Bytes(const QString& Ruta) {
  QFile f(Ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class F88Solicitud : public TEmpresasClientesPrueba {
 protected:
  void SetUp() override {
    TEmpresasClientesPrueba::SetUp();
    FijarReloj(QDateTime(QDate(2015, 7, 15), QTime(10, 0)));
    ParametrosActual().RutaFicherosAEAT = salida.path();
  }
  void TearDown() override {
    f.reset();
    FijarReloj(MomentoPrueba());
    TEmpresasClientesPrueba::TearDown();
  }
  void Abrir() {
    f = std::make_unique<TF88>();
    ASSERT_TRUE(MostrarActiva(f.get()));
  }
  // The selection of the second quarter of 2015 at bank 2100.
  void Seleccionar(int Modelo) {
    f->Ano->setValor(2015);
    f->Periodo->setValor(2);
    f->Modelo->setValor(Modelo);
    f->Banco->setValor(2100);
    f->FechaCargo->setValor(20150720);
    f->NIFPresentador->setValor(QStringLiteral("B12345674"));
  }
  // The work table's lines as "EMP/SOC/NUMMOD".
  QStringList Lineas() const {
    QStringList l;
    for (const TLineaSolicitudNRC& x : f->LineasTabla())
      l << QStringLiteral("%1/%2/%3").arg(x.Empresa).arg(x.Socio).arg(x.Modelo);
    return l;
  }
  QStringList Ficheros() const { return QDir(salida.path()).entryList(QDir::Files); }

  TTrabajoLocalPrueba trabajo;
  QTemporaryDir salida;
  std::unique_ptr<TF88> f;
};

TEST_P(F88Solicitud, LaPrimeraActivacionProponeElEjercicioTodosYHoy) {
  ASSERT_NO_FATAL_FAILURE(Abrir());
  EXPECT_TRUE(f->PrimerPaso);
  EXPECT_EQ(f->Ano->Ve(), ParametrosActual().AnoDefecto);
  EXPECT_EQ(f->Modelo->Ve(), 1);
  EXPECT_EQ(f->FechaCargo->Valor().toInt(), 20150715);
  EXPECT_EQ(f->Periodo->Ve(), 0);
  // The work table is the bar's, registered with the application.
  EXPECT_NE(f->NumFicheroTabla, 0);
  EXPECT_EQ(f->Barra1->Fichero(), f->NumFicheroTabla);
}

// The 111 of EMP1 is read (EMP1B, registered without a database, is named
// at the end) and the request file is the golden one.
TEST_P(F88Solicitud, LeeLasDeclaracionesYGeneraElFicheroDorado) {
  ASSERT_NO_FATAL_FAILURE(Declaracion(QStringLiteral("EMP1"), 199, 2015, 2, 531.00, 2));
  ASSERT_NO_FATAL_FAILURE(Declaracion(QStringLiteral("EMP2"), 199, 2015, 2, 80.00, 2));
  ASSERT_NO_FATAL_FAILURE(Abrir());
  Seleccionar(2);
  Mensajes().Limpiar();
  f->Barra1Funcion(11);
  EXPECT_EQ(Mensajes().Textos(), QStringList{QStringLiteral("Contabilidades no incluidas en la lectura|"
                                                            "No se ha podido leer la contabilidad EMP1B")});
  ASSERT_EQ(Lineas(), QStringList{QStringLiteral("EMP1/0/111")});
  const TLineaSolicitudNRC l = f->LineasTabla().value(0);
  EXPECT_EQ(l.NIF, QStringLiteral("B12345674"));
  EXPECT_EQ(l.CCC, QStringLiteral("21000418450200051332"));
  EXPECT_EQ(l.CodigoAdministracion, 28600);
  EXPECT_EQ(l.Letras, QStringLiteral("MUNO"));
  EXPECT_EQ(llround(l.Importe * 100), 53100);
  EXPECT_EQ(f->Tabla1->model()->rowCount(), 1);
  EXPECT_EQ(AbiertosRango(), QList<int>{});

  Mensajes().Limpiar();
  f->Barra1Funcion(1);
  const QString fichero = QDir(salida.path()).filePath(QStringLiteral("111_2100.Q99"));
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{QStringLiteral("Se ha generado con éxito el fichero de solicitudes de N.R.C.|") + fichero});
  EXPECT_EQ(DiferenciaConDorado(Bytes(fichero), LeerDorado(QStringLiteral("NRC-solicitud-111_2100.fichero"))),
            QString());
  // A new reading starts from an empty table.
  f->Periodo->setValor(3);
  f->Barra1Funcion(11);
  EXPECT_EQ(Lineas(), QStringList{});
}

// A 6-character company code keeps its six characters in the work table
// and in the request's name field.
TEST_P(F88Solicitud, ElCodigoDeEmpresaDeSeisCaracteresNoSeCorta) {
  ASSERT_NO_FATAL_FAILURE(Abrir());
  f->FicheroTabla->Insert();
  f->FicheroTabla->FieldByName(QStringLiteral("EMP"))->setAsString(QStringLiteral("EMP123"));
  f->FicheroTabla->FieldByName(QStringLiteral("SOC"))->setAsInteger(0);
  f->FicheroTabla->FieldByName(QStringLiteral("NUMMOD"))->setAsInteger(111);
  f->FicheroTabla->Post();
  EXPECT_EQ(Lineas(), QStringList{QStringLiteral("EMP123/0/111")});
}

// "Eliminar línea" drops the line the grid's row put into the hidden key
// fields, and only that one; with no line chosen it does nothing.
TEST_P(F88Solicitud, EliminarLineaQuitaLaLineaElegida) {
  const QString e = QStringLiteral("EMP1");
  ASSERT_NO_FATAL_FAILURE(Declaracion(e, 199, 2015, 2, 531.00, 2));
  ASSERT_NO_FATAL_FAILURE(Declaracion(e, 162, 2015, 2, 120.00, 2));
  ASSERT_NO_FATAL_FAILURE(Declaracion(e, 409, 2015, 2, 900.00, 2));
  ASSERT_NO_FATAL_FAILURE(Abrir());
  Seleccionar(1);
  f->Barra1Funcion(11);
  ASSERT_EQ(Lineas(), (QStringList{QStringLiteral("EMP1/0/111"), QStringLiteral("EMP1/0/115"),
                                   QStringLiteral("EMP1/0/303")}));
  f->Barra2Funcion(1);
  EXPECT_EQ(Lineas().size(), 3);
  f->Tabla1->setCurrentIndex(f->Tabla1->model()->index(1, 0));
  f->Tabla1->CellClick(0);
  EXPECT_EQ(f->CampoEmpresa->Valor().toString(), QStringLiteral("EMP1"));
  EXPECT_EQ(f->NumeroModelo->Ve(), 115);
  f->Barra2Funcion(1);
  EXPECT_EQ(Lineas(), (QStringList{QStringLiteral("EMP1/0/111"), QStringLiteral("EMP1/0/303")}));
  EXPECT_EQ(f->Tabla1->model()->rowCount(), 2);
  // The file holds the lines left.
  f->Barra1Funcion(1);
  const QByteArray bytes = Bytes(QDir(salida.path()).filePath(QStringLiteral("NRC_2100.Q99")));
  ASSERT_EQ(bytes.size(), 4 * 257);
  EXPECT_EQ(bytes.mid(257 + 7, 3), QByteArray("111"));
  EXPECT_EQ(bytes.mid(2 * 257 + 7, 3), QByteArray("303"));
}

// Nothing is written while a check fails: a missing field, a line without
// tax-office code (the partner's line named with its number), or an agency
// folder that is not set.
TEST_P(F88Solicitud, SinFicheroMientrasFalleUnaComprobacion) {
  ASSERT_NO_FATAL_FAILURE(Declaracion(QStringLiteral("EMP1"), 199, 2015, 2, 531.00, 2));
  ASSERT_NO_FATAL_FAILURE(Grabar(QStringLiteral("EMP1"), 33, {QStringLiteral("1"), QStringLiteral("3")},
                                 {{QStringLiteral("SOCIO"), QStringLiteral("*")},
                                  {QStringLiteral("NIF"), QStringLiteral("25296158E")},
                                  {QStringLiteral("CCC"), QStringLiteral("21000418450200051332")}}));
  ASSERT_NO_FATAL_FAILURE(Declaracion(QStringLiteral("EMP1"), 198, 2015, 2, 300.00, 2, {}, 3));
  ASSERT_NO_FATAL_FAILURE(Abrir());
  Seleccionar(1);
  f->Barra1Funcion(11);
  ASSERT_EQ(Lineas(), (QStringList{QStringLiteral("EMP1/0/111"), QStringLiteral("EMP1/3/130")}));

  f->NIFPresentador->setValor(QString());
  Mensajes().Limpiar();
  f->Barra1Funcion(1);
  EXPECT_EQ(Mensajes().Textos(), QStringList{QStringLiteral("Faltan datos para generar fichero|")});
  f->NIFPresentador->setValor(QStringLiteral("B12345674"));

  CodigoAdministracion(f->FicheroTabla, QStringLiteral("EMP1ÿ3ÿ130"), 0);
  Mensajes().Limpiar();
  f->Barra1Funcion(1);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{QStringLiteral("Falta código de administración en la contabilidad |EMP1. 3")});
  CodigoAdministracion(f->FicheroTabla, QStringLiteral("EMP1ÿ0ÿ111"), 0);
  Mensajes().Limpiar();
  f->Barra1Funcion(1);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{QStringLiteral("Falta código de administración en la contabilidad |EMP1")});
  EXPECT_EQ(Ficheros(), QStringList{});

  CodigoAdministracion(f->FicheroTabla, QStringLiteral("EMP1ÿ0ÿ111"), 28600);
  CodigoAdministracion(f->FicheroTabla, QStringLiteral("EMP1ÿ3ÿ130"), 28600);
  ParametrosActual().RutaFicherosAEAT.clear();
  Mensajes().Limpiar();
  Mensajes().Responder(false);
  f->Barra1Funcion(1);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{QStringLiteral("Debe configurar la ruta en donde se grabará el fichero|"
                                       "Confirme si desea indicarla")});
  EXPECT_EQ(Ficheros(), QStringList{});
  // With the folder, the file is written.
  ParametrosActual().RutaFicherosAEAT = salida.path();
  f->Barra1Funcion(1);
  EXPECT_EQ(Ficheros(), QStringList{QStringLiteral("NRC_2100.Q99")});
}

// The separator of the period list reads nothing.
TEST_P(F88Solicitud, ElSeparadorNoLee) {
  ASSERT_NO_FATAL_FAILURE(Declaracion(QStringLiteral("EMP1"), 199, 2015, 2, 531.00, 2));
  ASSERT_NO_FATAL_FAILURE(Abrir());
  Seleccionar(1);
  f->Barra1Funcion(11);
  ASSERT_EQ(Lineas().size(), 1);
  f->Periodo->setValor(5);
  Mensajes().Limpiar();
  f->Barra1Funcion(11);
  EXPECT_EQ(Mensajes().Textos(), QStringList{QStringLiteral("Faltan datos para leer declaraciones|")});
  // The table keeps the last reading.
  EXPECT_EQ(Lineas().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Local, F88Solicitud, ::testing::Values(mbLocal), NombreMotorClientes);

}  // namespace
