// A new company's standard data or chart that the disk refuses, full, on
// the local engine, in a record's statement or in the commit: the refusal
// names what was being written, not an entry, with the engine's reason
// beneath, and nothing of it stays.

#include <gtest/gtest.h>

#include <QStorageInfo>
#include <functional>
#include <memory>

#include "accounting/EmpresaNueva.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "platform/db/ConexionBD.h"
#include "platform/rtl/Reloj.h"
#include "support/AplicacionPrueba.h"
#include "support/BaseDatosPrueba.h"
#include "support/DiscoLleno.h"
#include "support/RaizTemporal.h"
#include "support/TablasCatalogo.h"

namespace {

const QList<int> kFicheros = {4, 5, 6, 7, 9, 12, 19, 20, 25, 27, 59, 67, 76, 78, 80, 94, 401, 411, 412, 413, 415, 428, 449, 451};

QString Tabla(int f) { return QStringLiteral("EMP1%1").arg(f, 3, 10, QLatin1Char('0')); }

class EmpresaNuevaDiscoLleno : public ::testing::Test {
 protected:
  void SetUp() override {
    FijarReloj(QDateTime(QDate(2025, 3, 1), QTime(9, 0)));
    raiz.CopiarInstalacion();
    bd = std::make_unique<TBaseDatosPrueba>(mbLocal, "EMP1");
    tablas_catalogo::CrearTablas(*bd, "EMP1", kFicheros);
    a = std::make_unique<TAplicacion>();
    a->Aplicacion = QStringLiteral("DUVURO");
    a->BDatos = QStringLiteral("EMP1");
    bd->AbrirEn(*a);
    SituarEnRaiz(*a, raiz);
    a->DiscoLocal = a->DiscoPrograma;
    // Defaults of many rows, so that their commit needs new pages of the
    // database (a room that takes the statements but not the commit).
    QStringList valores;
    for (int i = 1; i <= 600; ++i) valores << QStringLiteral("19,%1,Documento de la empresa número %1").arg(i);
    raiz.Escribir(QStringLiteral("VZKUTIL/FICHEROS/CONN001.TXT"), valores);
    // The company's database moves onto a disk of its own.
    CerrarConexionLocal(bd->Carpeta());
    disco = std::make_unique<TDiscoLleno>(bd->Carpeta(), QStringLiteral("16m"));
  }
  void TearDown() override {
    // The company's connection goes before its disk.
    CerrarConexionesLocales();
    disco.reset();
    a.reset();
    bd.reset();
  }
  TConexionBD* Conexion() { return ConexionLocal(bd->Carpeta()); }
  int Filas(int f) {
    return Conexion()->Ejecutar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(Tabla(f))).Filas.value(0).value(0).toInt();
  }
  // The disk filled but for Libres bytes.
  void Dejar(qint64 Libres) {
    QFile::remove(disco->Ruta(QStringLiteral("ocupado")));
    const qint64 disponibles = QStorageInfo(disco->Carpeta()).bytesAvailable();
    if (disponibles > Libres) disco->Crear(QStringLiteral("ocupado"), QByteArray(disponibles - Libres, 'x'));
  }
  TRaizTemporal raiz;
  std::unique_ptr<TBaseDatosPrueba> bd;
  std::unique_ptr<TAplicacion> a;
  std::unique_ptr<TDiscoLleno> disco;
};

// Each write is run with room left for its statements but not for its
// commit (found by trying: a statement refused is told by its own
// record): the refusal is headed by what it writes.
TEST_F(EmpresaNuevaDiscoLleno, LaConfirmacionRechazadaNombraLoQueSeGraba) {
  if (disco->Inyectado()) GTEST_SKIP() << "no disk of the test's own (mounting needs root)";
  struct TCaso {
    const char* nombre;
    std::function<void()> Grabar;
    QList<int> ficheros;  // what it writes
    const char* cabecera;
  } casos[] = {
      {"plan de cuentas", [] { CrearPlanContable(1, 9, 4, true); }, {411, 412, 413, 415, 449},
       "El plan de cuentas de la empresa no se ha grabado: se ha deshecho toda la grabación"},
      {"datos estándar", [] { InicializarDatosEmpresa(true, false, 9, 0); }, {4, 9, 12, 19, 20, 67, 401, 428},
       "Los datos estándar de la empresa no se han grabado: se ha deshecho toda la grabación"},
  };
  for (const TCaso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    // What the write says with Libres bytes free: empty when written (and
    // then taken away again).
    const auto probar = [&](qint64 Libres) {
      Dejar(Libres);
      QString mensaje;
      try {
        caso.Grabar();
      } catch (const ErrorBaseDatos& e) {
        mensaje = e.Mensaje();
      }
      if (mensaje.isEmpty()) {
        QFile::remove(disco->Ruta(QStringLiteral("ocupado")));
        for (int f : caso.ficheros) Conexion()->Ejecutar(QStringLiteral("DELETE FROM %1").arg(Tabla(f)));
      }
      return mensaje;
    };
    // A statement refused is told by its record (beneath the heading).
    const auto enSentencia = [](const QString& m) {
      const QString registro = QStringLiteral("No se ha podido grabar el registro");
      return m.startsWith(registro) || m.section(QLatin1Char('\n'), 1, 1).startsWith(registro);
    };
    // The room doubles until the statements go through; then, between the
    // last room too small for them and the first that takes the whole
    // write, the room that takes the statements and not the commit.
    qint64 menos = 0, mas = 0;
    QString mensaje;
    for (qint64 libres = 4096; libres <= 8 * 1024 * 1024; libres *= 2) {
      mensaje = probar(libres);
      if (!enSentencia(mensaje)) {
        mas = libres;
        break;
      }
      menos = libres;
    }
    ASSERT_GT(mas, 0) << mensaje.toStdString();
    while (mensaje.isEmpty() && mas - menos > 512) {
      const qint64 medio = (menos + mas) / 2;
      mensaje = probar(medio);
      if (enSentencia(mensaje)) {
        menos = medio;
        mensaje.clear();
      } else if (mensaje.isEmpty()) {
        mas = medio;
      }
    }
    QFile::remove(disco->Ruta(QStringLiteral("ocupado")));
    ASSERT_FALSE(mensaje.isEmpty()) << "no room takes the statements and not the commit";
    const QStringList lineas = mensaje.split('\n');
    ASSERT_GE(lineas.size(), 2) << mensaje.toStdString();
    EXPECT_EQ(lineas[0].toStdString(), caso.cabecera);
    EXPECT_TRUE(lineas[1].contains("database or disk is full")) << mensaje.toStdString();
    for (int f : caso.ficheros) EXPECT_EQ(Filas(f), 0) << f;
  }
}

// A write run with little room left, none or 4 KB: a record's statement
// is refused before the commit is reached. The refusal is headed by what
// it writes, the record and the engine's reason beneath, and nothing of it
// stays.
struct TSentenciaLlena {
  const char* nombre;
  bool plan;  // the chart; otherwise the standard data
  qint64 libres;
};
void PrintTo(const TSentenciaLlena& c, std::ostream* os) { *os << c.nombre; }

class EmpresaNuevaSentenciaLlena : public EmpresaNuevaDiscoLleno,
                                   public ::testing::WithParamInterface<TSentenciaLlena> {};

TEST_P(EmpresaNuevaSentenciaLlena, LaSentenciaRechazadaNombraLoQueSeGraba) {
  if (disco->Inyectado()) GTEST_SKIP() << "no disk of the test's own (mounting needs root)";
  const TSentenciaLlena& caso = GetParam();
  Dejar(caso.libres);
  QString mensaje;
  try {
    if (caso.plan)
      CrearPlanContable(1, 9, 4, true);
    else
      InicializarDatosEmpresa(true, false, 9, 0);
  } catch (const ErrorBaseDatos& e) {
    mensaje = e.Mensaje();
  } catch (const EDatabaseError& e) {
    mensaje = e.Mensaje;
  }
  QFile::remove(disco->Ruta(QStringLiteral("ocupado")));
  const QStringList lineas = mensaje.split('\n');
  ASSERT_GE(lineas.size(), 3) << mensaje.toStdString();
  EXPECT_EQ(lineas[0].toStdString(),
            caso.plan ? "El plan de cuentas de la empresa no se ha grabado: se ha deshecho toda la grabación"
                      : "Los datos estándar de la empresa no se han grabado: se ha deshecho toda la grabación");
  EXPECT_TRUE(lineas[1].startsWith(QStringLiteral("No se ha podido grabar el registro del fichero ")))
      << mensaje.toStdString();
  EXPECT_TRUE(lineas.mid(2).join('\n').contains("database or disk is full")) << mensaje.toStdString();
  const QList<int> ficheros = caso.plan ? QList<int>{411, 412, 413, 415, 449} : QList<int>{4, 9, 12, 19, 20, 67, 401, 428};
  for (int f : ficheros) EXPECT_EQ(Filas(f), 0) << f;
}

INSTANTIATE_TEST_SUITE_P(Casos, EmpresaNuevaSentenciaLlena,
                         ::testing::Values(TSentenciaLlena{"PlanSinSitio", true, 0},
                                           TSentenciaLlena{"Plan4KB", true, 4096},
                                           TSentenciaLlena{"DatosSinSitio", false, 0},
                                           TSentenciaLlena{"Datos4KB", false, 4096}),
                         [](const ::testing::TestParamInfo<TSentenciaLlena>& i) { return std::string(i.param.nombre); });

}  // namespace
