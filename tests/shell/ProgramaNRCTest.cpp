// The whole program, offscreen, on the demonstration company (local
// engine) with the client companies EMP1 to EMP4 beside it: "Gestión de
// N.R.C." (88) opened from the menu reads EMP1's Modelo 111 of the second
// quarter of 2015 for bank 2100 and writes the request file (against its
// golden file); "Lectura de ficheros N.R.C." (150) then reads the bank's
// reply and loads its code into EMP1's return. Both are saved as pictures.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "accounting/EmpresaAdjunta.h"
#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "support/EmpresasClientesPrueba.h"
#include "support/Entorno.h"
#include "support/FicheroDorado.h"
#include "support/MensajesGuionados.h"
#include "support/programa/EntornoPrograma.h"
#include "support/widgets/Teclado.h"
#include "tax/batch/P150.h"
#include "tax/batch/P88.h"

namespace {

template <class TCampo>
void Escribir(TCampo* Campo, const QString& Texto) {
  Campo->Foco();
  Teclado::Teclear(Texto);
  Teclado::Salir();
}

QByteArray Bytes(const QString& Ruta) {
  QFile f(Ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(ProgramaNRC, SolicitudYRespuestaDesdeElMenu) {
  FijarReloj(QDateTime(QDate(2015, 7, 15), QTime(10, 0)));
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  TEntornoPrograma entorno(mbLocal);
  bool abierta88 = false, abierta150 = false;
  QByteArray solicitud;
  QStringList mensajes88, mensajes150;
  int lineas88 = 0, lineas150 = 0;
  QString nrc;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    TAplicacion* a = ObtenerAplicacion();
    CrearEmpresasClientes(*a);
    GrabarEmpresaCliente(*a, QStringLiteral("EMP1"), 199, {QStringLiteral("2015"), QStringLiteral("2"), QStringLiteral("1")},
                         {{QStringLiteral("IMPING"), 531.00}, {QStringLiteral("MODPAG"), 2}, {QStringLiteral("NRC"), QString()}});
    ParametrosActual().RutaFicherosAEAT = carpeta.path() + QLatin1Char('/');
    if (ElegirMenu(principal, QStringLiteral("Gestión de N.R.C.")))
      if (auto* f = qobject_cast<TF88*>(principal.Pantalla(88))) {
        abierta88 = true;
        QCoreApplication::processEvents();
        Escribir(f->Ano, QStringLiteral("2015"));
        f->Periodo->setValor(2);
        f->Modelo->setValor(2);
        Escribir(f->Banco, QStringLiteral("2100"));
        f->FechaCargo->setValor(20150720);
        Escribir(f->NIFPresentador, QStringLiteral("b12345674"));
        Mensajes().Limpiar();
        f->Barra1Funcion(11);
        lineas88 = f->Tabla1->model()->rowCount();
        f->Barra1Funcion(1);
        mensajes88 = Mensajes().Textos();
        solicitud = Bytes(carpeta.filePath(QStringLiteral("111_2100.Q99")));
        CapturarArtefacto(f, QStringLiteral("Pantalla88.png"));
        f->close();
      }
    // The bank echoes the request with its code at 141-162 and no error.
    QByteArray respuesta;
    for (const QByteArray& l : solicitud.split('\n')) {
      if (!l.startsWith("05")) {
        respuesta += l + '\n';
        continue;
      }
      QByteArray r = l.left(119);
      respuesta += r.leftJustified(140, ' ') + "1111111111AAAAAAAAAA22" + "00000" + "\r\n";
    }
    const QString nombre = carpeta.filePath(QStringLiteral("Respuesta.txt"));
    QFile fichero(nombre);
    if (fichero.open(QIODevice::WriteOnly)) fichero.write(respuesta);
    fichero.close();
    if (ElegirMenu(principal, QStringLiteral("Lectura de ficheros N.R.C.")))
      if (auto* f = qobject_cast<TF150*>(principal.Pantalla(150))) {
        abierta150 = true;
        QCoreApplication::processEvents();
        f->NombreFichero->setValor(nombre);
        f->Barra1Funcion(11);
        lineas150 = f->Tabla1->model()->rowCount();
        Mensajes().Limpiar();
        Mensajes().Responder(true);
        f->Barra1Funcion(1);
        mensajes150 = Mensajes().Textos();
        CapturarArtefacto(f, QStringLiteral("Pantalla150.png"));
        f->close();
      }
    nrc.clear();
    {
      TEmpresaAdjunta otra(*a, QStringLiteral("EMP1"), {199});
      QVariant v;
      if (otra.Abierta() && LocalizarRegistroClaves(otra.Fichero(199), QVariantList{2015, 2, 1})) {
        LeerCampo(otra.Fichero(199), QStringLiteral("NRC"), v);
        nrc = v.toString().trimmed();
      }
    }
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  FijarReloj(MomentoPrueba());
  ASSERT_TRUE(abierta88) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(lineas88, 1);
  EXPECT_TRUE(mensajes88.contains(QStringLiteral("Se ha generado con éxito el fichero de solicitudes de N.R.C.|") +
                                  QDir(carpeta.path()).filePath(QStringLiteral("111_2100.Q99"))))
      << mensajes88.join('\n').toStdString();
  EXPECT_EQ(DiferenciaConDorado(solicitud, LeerDorado(QStringLiteral("NRC-solicitud-111_2100.fichero"))), QString());
  ASSERT_TRUE(abierta150);
  EXPECT_EQ(lineas150, 1);
  EXPECT_EQ(mensajes150.value(1), QStringLiteral("N.R.C. incorporados: 1|")) << mensajes150.join('\n').toStdString();
  EXPECT_EQ(nrc, QStringLiteral("1111111111AAAAAAAAAA22"));
}

}  // namespace
