// The catalogues the program ships (install/): every file and field
// catalogue is well formed, so that the table creation and the structure
// check can trust them.

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "app/Aplicacion.h"
#include "data/Configuracion.h"
#include "platform/db/ClientDataSet.h"
#include "support/AplicacionPrueba.h"
#include "support/ImprimirQt.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"

namespace {
const QChar Y(0x00FF);

// Program codes with a shipped field catalogue.
QStringList ProgramasConCatalogo(const TRaizTemporal& raiz) {
  QStringList r;
  QDirIterator it(raiz.Raiz(), {"*_C.VZK"}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QFileInfo f(it.next());
    if (f.absolutePath().endsWith("/CONFIG")) r << f.fileName().chopped(6);
  }
  r.sort();
  return r;
}

// The shipped files are found through the source folder the build names,
// whatever the working folder of the test run.
TEST(CatalogosInstalados, SeCopianDesdeCualquierCarpetaDeTrabajo) {
  const QString anterior = QDir::currentPath();
  QTemporaryDir otra;
  ASSERT_TRUE(QDir::setCurrent(otra.path()));
  TRaizTemporal raiz;
  raiz.CopiarInstalacion();
  QDir::setCurrent(anterior);
  EXPECT_TRUE(QFileInfo::exists(raiz.Ruta(QStringLiteral("DUVURO/CONFIG/DUVURO_R.VZK"))));
  EXPECT_TRUE(QFileInfo::exists(raiz.Ruta(QStringLiteral("DUVURO/CONFIG/DUVURO_C.VZK"))));
}

TEST(CatalogosInstalados, FicherosYCamposBienFormados) {
  TRaizTemporal raiz;
  raiz.CopiarInstalacion();
  const QStringList programas = ProgramasConCatalogo(raiz);
  ASSERT_TRUE(programas.contains("VZKVZK"));
  ASSERT_TRUE(programas.contains("DUVURO"));
  for (const char* requerido : {"DUVURO/CONFIG/DUVURO_R.VZK", "DUVURO/CONFIG/DUVURO_O.VZK",
                                "DUVURO/CONFIG/DUVURO_F.VZK", "VZKVZK/CONFIG/VZKVZK_F.VZK"})
    EXPECT_TRUE(QFileInfo::exists(raiz.Ruta(requerido))) << requerido;

  static const QRegularExpression nombre("^[A-Z][A-Z0-9]{0,5}$");
  for (const QString& p : programas) {
    SCOPED_TRACE(p.toStdString());
    const QStringList lineasF = LeerLineasFichero(raiz.Ruta(p + "/CONFIG/" + p + "_F.VZK"));
    const QStringList lineasC = LeerLineasFichero(raiz.Ruta(p + "/CONFIG/" + p + "_C.VZK"));
    QSet<int> ficheros;
    int anterior = 0;
    for (const QString& l : lineasF) {
      const QStringList e = l.split(Y);
      ASSERT_EQ(e.size(), 11) << l.toStdString();
      const int cod = e.at(0).toInt();
      EXPECT_GT(cod, anterior) << "números de fichero en orden: " << l.toStdString();
      anterior = cod;
      ficheros.insert(cod);
      EXPECT_TRUE(e.at(4).isEmpty() || e.at(4) == "*") << l.toStdString();
    }

    struct TFicheroLeido {
      int columnas = 0;
      int claves = 0;
      bool claveTrasCampo = false;
      QSet<int> ordenes;
      QSet<QString> nombres;
    };
    QMap<int, TFicheroLeido> leidos;
    int ficAnterior = 0;
    for (const QString& l : lineasC) {
      const QStringList e = l.split(Y);
      ASSERT_EQ(e.size(), 17) << l.toStdString();
      const int fic = e.at(0).toInt();
      const int ord = e.at(1).toInt();
      EXPECT_GE(fic, ficAnterior) << "catálogo de campos en orden de fichero: " << l.toStdString();
      ficAnterior = fic;
      EXPECT_TRUE(ficheros.contains(fic)) << "fichero sin línea en el catálogo de ficheros: " << fic;
      TFicheroLeido& f = leidos[fic];
      EXPECT_FALSE(f.ordenes.contains(ord)) << "FIC;ORD repetido: " << l.toStdString();
      f.ordenes.insert(ord);
      EXPECT_TRUE(nombre.match(e.at(2)).hasMatch()) << "nombre de columna: " << l.toStdString();
      EXPECT_FALSE(f.nombres.contains(e.at(2))) << "columna repetida: " << l.toStdString();
      f.nombres.insert(e.at(2));
      const int tip = e.at(7).toInt();
      EXPECT_TRUE(tip >= 1 && tip <= 17) << l.toStdString();
      if (tip == 1) {
        EXPECT_GT(e.at(8).toInt(), 0) << "longitud de un texto: " << l.toStdString();
      }
      const bool clave = e.at(13) == "*";
      EXPECT_TRUE(clave || e.at(13).isEmpty()) << l.toStdString();
      if (clave) {
        ++f.claves;
        if (f.columnas > f.claves - 1) f.claveTrasCampo = true;
      }
      ++f.columnas;
    }
    for (auto it = leidos.cbegin(); it != leidos.cend(); ++it) {
      EXPECT_GE(it->claves, 1) << "fichero " << it.key() << " sin clave";
      EXPECT_LE(it->claves, 7) << "fichero " << it.key();
      EXPECT_LE(it->columnas, 200) << "fichero " << it.key();
      EXPECT_FALSE(it->claveTrasCampo) << "fichero " << it.key() << ": las claves van primero";
    }

    // The program's own reader takes every line, with no message.
    TAplicacion a;
    SituarEnRaiz(a, raiz);
    std::unique_ptr<TClientDataSet> campos(a.CrearTemporalCampos(p, 0));
    EXPECT_EQ(campos->RecordCount(), lineasC.size());
    std::unique_ptr<TClientDataSet> fic(a.CrearTemporalFicheros(p, true));
    EXPECT_EQ(fic->RecordCount(), lineasF.size());
    EXPECT_TRUE(Mensajes().Textos().isEmpty());
  }
}

// The common database's files the foundation writes have the columns its
// routines name, with the keys proposed.
TEST(CatalogosInstalados, FicherosComunesConSusClaves) {
  TRaizTemporal raiz;
  raiz.CopiarInstalacion();
  TAplicacion a;
  SituarEnRaiz(a, raiz);
  const QList<QPair<int, QString>> esperados = {
      {1, "NIF*,NOMFIS,NOMCOM,DIR,POS,POB,PRO,PAI,TEL"},
      {2, "COD*,NOM,NIF,CLA,CAD,CAM,ALT,BAJ,OPC1"},
      {4, "COD*,ADMINI,CLAADM,CAMCLA"},
      {5, "COD*,NOM,MUN"},
      {6, "COD*,FEC,HOR,USU,BDAT,TIP,APL"},
      {10, "USU*,PRO*"},
      {12, "USU*,PRO*,FIC*"},
      {13, "USU*,PRO*,FIC*,GRA,BOR"},
      {15, "COD*,FEC,HOR,USU,BDAT,OPE,APL,FIC,CLA1,CLA2,CLA3,CLA4,CLA5,CLA6"},
      {34, "COD*,APL,BDATOS,FIC,CLA1,CLA2,CLA3,CLA4,CLA5,CLA6,OPE"},
  };
  for (const auto& e : esperados) {
    std::unique_ptr<TClientDataSet> c(a.CrearTemporalCampos("VZKVZK", e.first));
    QStringList columnas;
    for (c->First(); !c->Eof(); c->Next())
      columnas << c->FieldByName("CAM")->AsString() + (c->FieldByName("CLA")->AsString() == "*" ? "*" : "");
    EXPECT_EQ(columnas.join(','), e.second) << e.first;
  }
  // Running numbers are integers (TIP 2), never long integers (reals).
  std::unique_ptr<TClientDataSet> c(a.CrearTemporalCampos("VZKVZK", 34));
  ASSERT_TRUE(c->Locate("CAM", "COD"));
  EXPECT_EQ(c->FieldByName("TIP")->AsInteger(), 2);
}

// The document kinds of a due-date type (option table 16, which the
// due-date types screen's "Documento" field shows) load from the shipped
// option catalogue, the four of them and no more.
TEST(CatalogosInstalados, TablaDeDocumentosDeVencimientos) {
  TRaizTemporal raiz;
  raiz.CopiarInstalacion();
  std::unique_ptr<TAplicacion> a = AplicacionEnRaiz(raiz);
  a->Aplicacion = "DUVURO";
  a->NumeroAplicacion = 8;
  a->Idioma = 1;
  a->MaxOpciones = 100;
  a->MaxOpcionesDetalle = 24;
  a->OpcionesdeCombos();
  EXPECT_EQ(a->Opciones[16][1], QStringLiteral("Cheque"));
  EXPECT_EQ(a->Opciones[16][2], QStringLiteral("Pagaré"));
  EXPECT_EQ(a->Opciones[16][3], QStringLiteral("Sin documento"));
  EXPECT_EQ(a->Opciones[16][4], QStringLiteral("Recibo"));
  EXPECT_TRUE(a->Opciones[16][5].isEmpty());
}

}  // namespace
