// A company's documents: the stored names, the zoom steps, and the list
// stored into file 457 and the documents folder with its failures.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>

#include "accounting/DocumentosEmpresa.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "common/FuncionesComunes.h"
#include "data/TablasMemoria.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"
#include "platform/win/Rutas.h"
#include "support/AplicacionInstalada.h"
#include "support/DialogosGuionados.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/VentanaGuionada.h"

namespace {

TEST(DocumentosEmpresa, NombreGuardado) {
  EXPECT_EQ(NombreDocumentoEmpresa("A", "B", 3, ".PDF"), QStringLiteral("A_CON_205_DOCUMENTO_B_0_3.PDF"));
  EXPECT_EQ(NombreDocumentoEmpresa("DEMO", "EMP1", 12, ".jpeg"), QStringLiteral("DEMO_CON_205_DOCUMENTO_EMP1_0_12.JPEG"));
}

class GrabarDocumentosTest : public ::testing::Test, public TAplicacionInstalada {
 protected:
  void SetUp() override {
    raiz.CopiarInstalacion();
    ASSERT_NO_FATAL_FAILURE(AbrirAplicacion());
    documentos = raiz.Ruta("GESTION");
    QDir().mkpath(documentos);
    temporales = RutaPlataforma(a->RutaTemporales);
    QDir().mkpath(temporales);
    ParametrosActual().RutaGestionDocumental = documentos + '/';
    lista.reset(CrearTablaMemoria("FicDocumentos_P91", DefinicionDocumentos()));
    lista->Open();
    Mensajes().Limpiar();
  }
  void TearDown() override {
    lista.reset();
    CerrarAplicacion();
  }
  void Escribir(const QString& Carpeta, const QString& Nombre, const QByteArray& Datos) {
    QFile f(QDir(Carpeta).filePath(Nombre));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Datos);
  }
  QByteArray Leer(const QString& Carpeta, const QString& Nombre) {
    QFile f(QDir(Carpeta).filePath(Nombre));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no existe)");
  }
  void Fila(int Numero, const char* Nombre, const char* Fichero, const char* Marcas) {
    lista->Append();
    lista->FieldByName("NUM")->setValue(Numero);
    lista->FieldByName("NOM")->setValue(QString::fromUtf8(Nombre));
    lista->FieldByName("NOMDOC")->setValue(QString::fromUtf8(Fichero));
    for (const QString& m : QString::fromLatin1(Marcas).split(',', Qt::SkipEmptyParts)) lista->FieldByName(m)->setValue("*");
    lista->Post();
  }
  QStringList Filas() {
    QStringList l;
    for (const QVariantList& f :
         ConexionLocal(raiz.Ruta("DUVURO/DATOS/DEMO"))->Ejecutar("SELECT COD, NUM, NOM FROM DEMO457 ORDER BY COD, NUM").Filas)
      l << f[0].toString().trimmed() + '|' + f[1].toString() + '|' + f[2].toString().trimmed();
    return l;
  }
  static QString Nombre(int n, const char* Ext) { return NombreDocumentoEmpresa("DEMO", "EMP1", n, Ext); }

  std::unique_ptr<TClientDataSet> lista;
  QString documentos, temporales;
};

// A row without a file, an imported file, a replaced one and a deleted
// one: the descriptions of the kept rows in 457, each file where it
// belongs, another company's rows untouched.
TEST_F(GrabarDocumentosTest, SeGuardanLasFilasYLosFicheros) {
  ConexionLocal(raiz.Ruta("DUVURO/DATOS/DEMO"))->Ejecutar("INSERT INTO DEMO457 (COD, NUM, NOM) VALUES ('OTRA', 1, 'AJENO')");
  ConexionLocal(raiz.Ruta("DUVURO/DATOS/DEMO"))->Ejecutar("INSERT INTO DEMO457 (COD, NUM, NOM) VALUES ('EMP1', 9, 'VIEJO')");
  Escribir(documentos, Nombre(3, ".JPG"), "antigua");
  Escribir(temporales, Nombre(3, ".PDF"), "nueva");
  Escribir(documentos, Nombre(4, ".PDF"), "borrada");
  Escribir(temporales, Nombre(4, ".PDF"), "borrada");
  Escribir(temporales, Nombre(2, ".JPEG"), "imagen");
  Fila(1, "ESCRITURA", "", "");
  Fila(2, "PODER", Nombre(2, ".JPEG").toUtf8().constData(), "MODGRA");
  Fila(3, "CERTIFICADO", Nombre(3, ".PDF").toUtf8().constData(), "MODGRA,DESCAR");
  Fila(4, "ACTA", Nombre(4, ".PDF").toUtf8().constData(), "BOR,DESCAR");
  GrabarDocumentosEmpresa(lista.get(), "EMP1");
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_EQ(Filas(), (QStringList{"EMP1|1|ESCRITURA", "EMP1|2|PODER", "EMP1|3|CERTIFICADO", "OTRA|1|AJENO"}));
  EXPECT_EQ(Leer(documentos, Nombre(2, ".JPEG")), "imagen");
  EXPECT_EQ(Leer(documentos, Nombre(3, ".PDF")), "nueva");
  EXPECT_FALSE(QFileInfo::exists(QDir(documentos).filePath(Nombre(3, ".JPG"))));
  EXPECT_FALSE(QFileInfo::exists(QDir(documentos).filePath(Nombre(4, ".PDF"))));
  EXPECT_FALSE(QFileInfo::exists(QDir(temporales).filePath(Nombre(4, ".PDF"))));
  EXPECT_FALSE(QFileInfo::exists(QDir(documentos).filePath(Nombre(1, ".PDF"))));
}

// A stored file that cannot be written: the user is asked to close it and
// it is tried once more; a second failure says so. The row is written.
TEST_F(GrabarDocumentosTest, DocumentoAbiertoSeReintentaUnaVez) {
  Escribir(temporales, Nombre(5, ".PDF"), "nueva");
  Fila(5, "PODER", Nombre(5, ".PDF").toUtf8().constData(), "MODGRA");
  int intentos = 0;
  GrabarDocumentosEmpresa(lista.get(), "EMP1", [&](const QString&, const QString&, const QString&, bool, const QString&) {
    ++intentos;
    return 4;
  });
  EXPECT_EQ(intentos, 2);
  const QString n = Nombre(5, ".PDF");
  EXPECT_EQ(Mensajes().Textos(),
            (QStringList{"El documento " + n + " esta abierto|Cierrelo y pulse ok para intentar guardarlo de nuevo",
                         "no se puede añadir el documento " + n + "|Cierre el programa e intentelo de nuevo"}));
  EXPECT_EQ(Filas(), QStringList{"EMP1|5|PODER"});

  // Closed in between: the second copy stores it, without a second message.
  Mensajes().Limpiar();
  intentos = 0;
  GrabarDocumentosEmpresa(lista.get(), "EMP1", [&](const QString& o, const QString& f, const QString& d, bool c,
                                                   const QString& nn) { return ++intentos == 1 ? 4 : CopiarFichero(o, f, d, c, nn); });
  EXPECT_EQ(Mensajes().Textos().size(), 1);
  EXPECT_EQ(Leer(documentos, n), "nueva");
}

// The real copy refused (a folder holds the stored name) and a missing
// temporary file: the causes the user is told.
TEST_F(GrabarDocumentosTest, FallosDeLaCopia) {
  QDir().mkpath(QDir(documentos).filePath(Nombre(6, ".PDF")));
  Escribir(temporales, Nombre(6, ".PDF"), "x");
  Fila(6, "BLOQUEADO", Nombre(6, ".PDF").toUtf8().constData(), "MODGRA");
  Fila(7, "PERDIDO", Nombre(7, ".PDF").toUtf8().constData(), "MODGRA");
  GrabarDocumentosEmpresa(lista.get(), "EMP1");
  const QString n6 = Nombre(6, ".PDF"), n7 = Nombre(7, ".PDF");
  EXPECT_EQ(Mensajes().Textos(),
            (QStringList{"El documento " + n6 + " esta abierto|Cierrelo y pulse ok para intentar guardarlo de nuevo",
                         "no se puede añadir el documento " + n6 + "|Cierre el programa e intentelo de nuevo",
                         "No se puede añadir el documento " + n7 + "|No Existe el Fichero"}));
  EXPECT_EQ(Filas(), (QStringList{"EMP1|6|BLOQUEADO", "EMP1|7|PERDIDO"}));
}

TEST_F(GrabarDocumentosTest, SeLeenYSeLocalizan) {
  ConexionLocal(raiz.Ruta("DUVURO/DATOS/DEMO"))->Ejecutar("INSERT INTO DEMO457 (COD, NUM, NOM) VALUES ('EMP1', 2, 'PODER')");
  ConexionLocal(raiz.Ruta("DUVURO/DATOS/DEMO"))->Ejecutar("INSERT INTO DEMO457 (COD, NUM, NOM) VALUES ('OTRA', 1, 'AJENO')");
  CargarDocumentosEmpresa(lista.get(), "EMP1");
  ASSERT_EQ(lista->RecordCount(), 1);
  lista->First();
  EXPECT_EQ(lista->FieldByName("NOM")->AsString(), "PODER");
  Escribir(documentos, Nombre(2, "") + ".jpeg", "x");
  QString extension;
  EXPECT_EQ(LocalizarDocumento("EMP1", 2, ldDocumentos, extension), Nombre(2, "") + ".jpeg");
  EXPECT_EQ(extension, ".JPEG");
  extension = ".PDF";
  EXPECT_EQ(LocalizarDocumento("EMP1", 2, ldDocumentos, extension), QString());
  extension = ".PDF";
  EXPECT_EQ(LocalizarDocumento("EMP1", 2, ldNinguno, extension), Nombre(2, ".PDF"));
  // A code that is not a company code names no file.
  extension.clear();
  EXPECT_EQ(LocalizarDocumento("../X", 2, ldNinguno, extension), QString());
}

}  // namespace
