// Every registered design is sound, the golden corpus is the one its notes
// describe, and the error list keeps to its capacity.

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "common/DisenoRegistro.h"
#include "support/FicheroDorado.h"
#include "tax/data/DisenosAgencia.h"
#include "tax/data/vat/Modelo303.h"
#include "tax/data/ModelosAgencia.h"

namespace {

TEST(DisenosAgencia, CamposContiguosLongitudYEtiquetas) {
  const std::vector<const TDiseno*> disenos = DisenosRegistrados();
  ASSERT_FALSE(disenos.empty());
  for (const TDiseno* d : disenos) {
    const QStringList faltas = ComprobarDiseno(*d);
    EXPECT_TRUE(faltas.isEmpty()) << faltas.join('\n').toStdString();
    EXPECT_FALSE(d->Campos.empty()) << d->Nombre.toStdString();
  }
}

// Each golden file has its description beside it, with the length and the
// start of the sha256 the record was checked against when it was typed.
TEST(DisenosAgencia, CadaDoradoTieneSuLongitudYSuHuella) {
  const QDir carpeta(CarpetaDorados());
  const QStringList dorados = carpeta.entryList({QStringLiteral("*.rec"), QStringLiteral("*.fichero")}, QDir::Files);
  ASSERT_FALSE(dorados.isEmpty());
  for (const QString& nombre : dorados) {
    const QByteArray bytes = LeerDorado(nombre);
    QFile notas(carpeta.filePath(nombre.section(QLatin1Char('.'), 0, 0) + QStringLiteral(".txt")));
    ASSERT_TRUE(notas.open(QIODevice::ReadOnly)) << nombre.toStdString();
    const QString texto = QString::fromUtf8(notas.readAll());
    const QRegularExpressionMatch longitud = QRegularExpression(QStringLiteral("^Length: (\\d+)$"),
                                                                QRegularExpression::MultilineOption).match(texto);
    const QRegularExpressionMatch huella =
        QRegularExpression(QStringLiteral("^SHA256 prefix[^:]*: ([0-9a-f]{16})$"), QRegularExpression::MultilineOption)
            .match(texto);
    ASSERT_TRUE(longitud.hasMatch() && huella.hasMatch()) << nombre.toStdString();
    EXPECT_EQ(bytes.size(), longitud.captured(1).toInt()) << nombre.toStdString();
    EXPECT_EQ(QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(16)),
              huella.captured(1))
        << nombre.toStdString();
  }
}

// A description left without its golden file means a record went missing.
TEST(DisenosAgencia, CadaDescripcionTieneSuDorado) {
  const QDir carpeta(CarpetaDorados());
  // The descriptions are the lower-case ".txt" files; other fixtures of the
  // folder (an element map "CONN004_PRUEBA.TXT") are not descriptions.
  const QStringList notas = carpeta.entryList({QStringLiteral("*.txt")}, QDir::Files | QDir::CaseSensitive);
  ASSERT_FALSE(notas.isEmpty());
  for (const QString& nota : notas) {
    const QString base = nota.chopped(4);
    EXPECT_TRUE(carpeta.exists(base + QStringLiteral(".rec")) || carpeta.exists(base + QStringLiteral(".fichero")))
        << nota.toStdString();
  }
}

// A design written as rows: each field starts where the one before ends,
// a run of fields built elsewhere (from any position) is placed in turn,
// and the line is the fields side by side.
TEST(DisenosAgencia, LasFilasSeColocanSeguidas) {
  struct R {
    QString NIF;
    int Ejercicio = 0;
    double Importe = 0;
  };
  const TDiseno d = DisenoDeFilas(
      QStringLiteral("de prueba"), 26,
      {
          FilaLiteral(QStringLiteral("T1")),
          FilasDe([](TFilas& c, int p) {
            p = AnadirCampo(c, CampoTexto(p + 40, 9, QStringLiteral("NIF"), 2, Miembro(&R::NIF)));
            return AnadirCampo(c, CampoEntero(p, 4, QStringLiteral("ejercicio"), Miembro(&R::Ejercicio)));
          }),
          Filas({FilaImporte(5, 2, QStringLiteral("importe"), Miembro(&R::Importe)), FilaBlancos(3)}),
          FilaLiteral(QStringLiteral("F")),
      },
      {{1, QStringLiteral("T1")}});
  ASSERT_EQ(d.Campos.size(), 6u);
  std::vector<int> posiciones;
  for (const TCampoDiseno& c : d.Campos) posiciones.push_back(c.Posicion);
  EXPECT_EQ(posiciones, (std::vector<int>{1, 3, 12, 16, 23, 26}));
  EXPECT_TRUE(ComprobarDiseno(d).isEmpty()) << ComprobarDiseno(d).join('\n').toStdString();
  QStringList rechazos;
  const QString linea = ConstruirLinea(d, R{QStringLiteral("B12345678"), 2014, 12.5}, rechazos);
  EXPECT_TRUE(rechazos.isEmpty());
  EXPECT_EQ(linea, QStringLiteral("T1B1234567820140001250   F"));
}

TEST(ErroresModelo, ElCientoUnoSustituyeAlCentesimo) {
  int numero = 0;
  TErroresModelo errores;
  for (int i = 1; i <= 101; ++i) AnadirErrorModelo(numero, errores, QStringLiteral("error %1").arg(i));
  EXPECT_EQ(numero, 100);
  EXPECT_EQ(errores[99], QStringLiteral("error 99"));
  EXPECT_EQ(errores[100], QStringLiteral("error 101"));
}

TEST(ErroresModelo, LasLineasDelModuloDeImpresionSobrantesSeDescartan) {
  int numero = 0;
  TErroresModelo errores;
  for (int i = 1; i <= 150; ++i) AnadirErrorModulo(numero, errores, QStringLiteral("línea %1").arg(i));
  EXPECT_EQ(numero, 100);
  EXPECT_EQ(errores[100], QStringLiteral("línea 100"));
  // A generator's lines go in as the writer's own: the last one stays.
  for (int i = 1; i <= 150; ++i) AnadirErrorModelo(numero, errores, QStringLiteral("generador %1").arg(i));
  EXPECT_EQ(numero, 100);
  EXPECT_EQ(errores[100], QStringLiteral("generador 150"));
  EXPECT_EQ(errores[99], QStringLiteral("línea 99"));
}

TEST(ModelosAgencia, OrdinalesYTextoDelPeriodo) {
  EXPECT_EQ(static_cast<int>(tpListado), 0);
  EXPECT_EQ(static_cast<int>(tpInternet), 1);
  EXPECT_EQ(static_cast<int>(tpDiskette), 2);
  EXPECT_EQ(static_cast<int>(tpLinea), 3);
  EXPECT_EQ(static_cast<int>(tpMensual), 1);
  EXPECT_EQ(static_cast<int>(tiDomiciliacion), 2);
  EXPECT_EQ(TextoPeriodo(tpTrimestral, 4), QStringLiteral("4T"));
  EXPECT_EQ(TextoPeriodo(tpMensual, 3), QStringLiteral("03"));
  EXPECT_EQ(VersionFichero({QStringLiteral("DUVURO"), 15200, QString()}), QStringLiteral("U152"));
}

}  // namespace

namespace {

// The comparison with a golden names where the bytes part and the field
// that holds that position.
TEST(FicheroDorado, NombraLaPosicionYElCampo) {
  QByteArray dorado = LeerDorado(QStringLiteral("303-2013.rec")) + "\r\n";
  QByteArray otro = dorado;
  otro[80] = '9';  // inside box 1 (positions 72 to 88)
  const QString diferencia = DiferenciaConDorado(otro, dorado, {{&Diseno303_2013()}});
  EXPECT_TRUE(diferencia.contains(QStringLiteral("línea 1, posición 81"))) << diferencia.toStdString();
  EXPECT_TRUE(diferencia.contains(QStringLiteral("casilla 1"))) << diferencia.toStdString();
  EXPECT_EQ(DiferenciaConDorado(dorado, dorado), QString());
}

}  // namespace
