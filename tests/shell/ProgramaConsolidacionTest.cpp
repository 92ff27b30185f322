// The whole program, offscreen, with the demonstration company open on the
// local engine and a second company EMP2 beside it: "Consolidación de
// Contabilidades" (56) opens from the menu with the list kept in the
// company parameters, consolidates EMP2's period into the open company and is
// saved as a picture.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "app/Aplicacion.h"
#include "controls/Entrada.h"
#include "data/Consultas.h"
#include "data/InsertarRegistros.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "data/Tablas.h"
#include "accounting/ConsolidacionEmpresas.h"
#include "ledger/closing/P56.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "support/MensajesGuionados.h"
#include "support/TablasCatalogo.h"
#include "support/programa/EntornoPrograma.h"
#include "support/widgets/Teclado.h"

namespace {

template <class TCampo>
void Escribir(TCampo* Campo, const QString& Texto) {
  Campo->Foco();
  Teclado::Teclear(Texto);
  Teclado::Salir();
}

// Company EMP2 of the local engine: its series, chart and entry files, one
// entry of 2024 and two subaccounts; as the list's first company its
// whole chart is brought, the one no line uses too.
void CrearEmpresa2(TRaizTemporal& Raiz) {
  const QString carpeta = Raiz.Ruta(QStringLiteral("DUVURO/DATOS/EMP2"));
  QDir().mkpath(carpeta);
  TConexionBD* c = ConexionLocal(carpeta, true);
  for (int f : {4, 6, 7, 12, 411, 412, 413, 415})
    for (const QString& s :
         SentenciasCrearTablaFichero(mbLocal, QStringLiteral("EMP2%1").arg(f, 3, 10, QLatin1Char('0')),
                                     tablas_catalogo::ColumnasInstaladas(f), false))
      c->Ejecutar(s);
  c->Ejecutar(QStringLiteral("INSERT INTO EMP2004 (COD, NOM) VALUES ('B', 'SERIE DE EMP2')"));
  c->Ejecutar(QStringLiteral("INSERT INTO EMP2415 (COD, NOM) VALUES ('4300000015', 'CLIENTE DE EMP2')"));
  c->Ejecutar(QStringLiteral("INSERT INTO EMP2415 (COD, NOM) VALUES ('4300000099', 'SIN APUNTES')"));
  c->Ejecutar(
      QStringLiteral("INSERT INTO EMP2006 (EJE, SER, COD, FEC, DES) VALUES ('2024', 'B', 7, 20240615, 'DE EMP2')"));
  c->Ejecutar(
      QStringLiteral("INSERT INTO EMP2007 (EJE, SER, COD, LIN, FEC, CTA, DEB, HAB) VALUES "
                     "('2024', 'B', 7, 1, 20240615, '4300000015', 12.5, 0)"));
}

QStringList Codigos(int Fichero, const char* Columnas) {
  QStringList r;
  const TConsultaAbierta c(AbrirConsulta(Fichero, QString::fromLatin1(Columnas).section(',', 0, 0),
                                         QString::fromLatin1(Columnas), 0));
  for (c->First(); !c->Eof(); c->Next()) {
    QStringList fila;
    for (const QString& n : QString::fromLatin1(Columnas).split(','))
      fila << c->FieldByName(n)->AsString().trimmed();
    r << fila.join(' ');
  }
  return r;
}

// The screen loads the stored list into its grid, takes the period and
// runs function 5: answered No, nothing changes; answered Yes, the second
// company's chart and period are brought, its documents in range 1.
TEST(ProgramaConsolidacion, AbreDesdeElMenuConSuListaYPideConfirmacion) {
  TEntornoPrograma entorno(mbLocal);
  CrearEmpresa2(entorno.Raiz);
  bool abierta = false;
  QStringList antes, despues, textos, subcuentas, cabeceras;
  QString periodo;
  int filas = 0, ano = 0;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    InsertarRegistroConCampos(20, {QStringLiteral("2024")}, {"NOM", "INI", "FIN"},
                              {QStringLiteral("Año 2024"), 20240101, 20241231});
    // The stored list: the screen loads it when it opens.
    GrabarBasesConsolidar({{1, QStringLiteral("EMP2"), QString()}});
    if (ElegirMenu(principal, QStringLiteral("Consolidación de Contabilidades")))
      if (auto* f = qobject_cast<TF56*>(principal.Pantalla(56))) {
        abierta = true;
        filas = f->FicheroTabla ? f->FicheroTabla->RecordCount() : -1;
        Escribir(f->Periodo, QStringLiteral("2024"));
        periodo = f->EjercicioAnterior;
        ano = f->AnoEjercicio;
        CapturarArtefacto(f, QStringLiteral("Pantalla56.png"));
        antes = Codigos(415, "COD,NOM");
        Mensajes().Limpiar();
        Mensajes().Responder(false);
        f->Barra1Funcion(5);
        textos = Mensajes().Textos();
        despues = Codigos(415, "COD,NOM");
        // Answered Yes, EMP2's chart and period replace the open company's.
        Mensajes().Responder(true);
        f->Barra1Funcion(5);
        subcuentas = Codigos(415, "COD,NOM");
        cabeceras = Codigos(6, "COD,DES");
      }
    // Leaving the screen with its line on show asks first.
    Mensajes().Responder(true);
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(abierta) << Mensajes().Textos().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(filas, 1);
  EXPECT_EQ(periodo, "2024");
  EXPECT_EQ(ano, 2024);
  EXPECT_EQ(textos.join('\n'),
            "El proceso eliminará todos los datos de la base de datos actual|Confirme si desea continuar");
  EXPECT_EQ(despues.join('|'), antes.join('|'));
  EXPECT_EQ(subcuentas.join('|'), "4300000015 CLIENTE DE EMP2|4300000099 SIN APUNTES")
      << Mensajes().Textos().join('|').toStdString();
  EXPECT_TRUE(cabeceras.contains("1000007 DE EMP2")) << cabeceras.join('|').toStdString();
}

}  // namespace
