// Deleting and saving a master record on SQL Server through a connection
// that records what it is sent (there is no server here): one statement on
// the slot's table, the values and keys typed by their columns and bound.

#include "app/Aplicacion.h"
#include "controls/Entrada.h"
#include "support/RegistrosPrueba.h"
#include "recordbar/Barra.h"
#include "support/MensajesGuionados.h"
#include "PantallasBarra.h"

namespace {

// A screen of file 6 (key EJE, COD, NUM) with an amount and a concept.
class BorradoSQLServer : public registros_prueba::TSQLServerPrueba {
 protected:
  void SetUp() override {
    TSQLServerPrueba::SetUp();
    b = new TBarra(&f, &f, {.Name = QStringLiteral("Barra1")});
    auto campo = [this](const char* Nombre, const char* Columna, TEntradaTipo Tipo, int Top) {
      return new TEntrada(&f, &f,
                          {.Name = QString::fromLatin1(Nombre), .Top = Top, .Barra = 1,
                           .Field = QString::fromLatin1(Columna), .Tipo = Tipo});
    };
    eje = campo("Eje", "EJE", Entero, 50);
    cod = campo("Cod", "COD", Texto, 80);
    num = campo("Num", "NUM", Entero, 110);
    imp = campo("Imp", "IMP", Importe, 140);
    con_ = campo("Con", "CON", Texto, 170);
    b->Aplicar({.Name = QStringLiteral("Barra1"), .Fichero = 6, .Aplicacion = a.get(),
                .Botones = BotonesMaestroPrueba(), .CampoClavePrimera = eje, .CampoClaveSegunda = cod,
                .CampoClaveTercera = num, .Construir = true});
    f.Loaded();
    b->Inicializar(false, false);
  }
  TFormulario f;
  TBarra* b = nullptr;
  TEntrada *eje = nullptr, *cod = nullptr, *num = nullptr, *imp = nullptr, *con_ = nullptr;
};

TEST_F(BorradoSQLServer, UnaSentenciaConLasClavesLigadasPorSuTipo) {
  ASSERT_EQ(b->Motor, TMotorFichero::SQLServer);
  eje->setValor(2014);
  cod->setValor(QStringLiteral("O'B"));
  num->setValor(43);
  con.Sentencias.clear();
  con.Enlaces.clear();

  EXPECT_TRUE(b->BorradoMaestro(false));
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  const qsizetype i = con.Sentencias.indexOf(QStringLiteral("DELETE FROM EMP1006 WHERE EJE=? AND COD=? AND NUM=?"));
  ASSERT_GE(i, 0) << con.Sentencias.join('\n').toStdString();
  // The key's text is bound as typed, apostrophe included.
  EXPECT_EQ(con.Enlaces.at(i), (QVariantList{qlonglong(2014), QStringLiteral("O'B"), qlonglong(43)}));
  EXPECT_EQ(con.Sentencias.filter(QStringLiteral("DELETE")).size(), 1);
  // The upper keys stay; the last is empty.
  EXPECT_EQ(eje->Valor().toInt(), 2014);
  EXPECT_EQ(cod->Text().trimmed(), QStringLiteral("O'B"));
  EXPECT_EQ(num->Text(), QString());
}

TEST_F(BorradoSQLServer, UnRegistroNuevoSeGrabaConUnInsertLigado) {
  ASSERT_EQ(b->Motor, TMotorFichero::SQLServer);
  eje->setValor(2014);
  cod->setValor(QStringLiteral("O'B"));
  num->setValor(43);
  imp->setValor(12.5);
  con_->setValor(QStringLiteral("Pago d'agua"));
  b->Insertar = true;
  con.Sentencias.clear();
  con.Enlaces.clear();

  EXPECT_TRUE(b->Grabacion());
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  const qsizetype i = con.Sentencias.indexOf(QStringLiteral("INSERT INTO EMP1006\n(EJE,COD,NUM,IMP,CON)\nVALUES (?,?,?,?,?)"));
  ASSERT_GE(i, 0) << con.Sentencias.join('\n').toStdString();
  EXPECT_EQ(con.Enlaces.at(i), (QVariantList{qlonglong(2014), QStringLiteral("O'B"), qlonglong(43), 12.5,
                                             QStringLiteral("Pago d'agua")}));
  EXPECT_EQ(con.Sentencias.filter(QStringLiteral("INSERT")).size(), 1);
  EXPECT_TRUE(con.Sentencias.filter(QStringLiteral("UPDATE")).isEmpty());
}

}  // namespace
