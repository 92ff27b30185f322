#pragma once
// What the tests of both report drivers share: an installation root with
// the program's temporary folders, and the viewer, printer and mail dialog
// scripted to record what the drivers ask of them.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>

#include "app/Aplicacion.h"
#include "app/EnvioCorreo.h"
#include "app/SalidasInformes.h"
#include "app/VisorPDF.h"
#include "support/AplicacionPrueba.h"
#include "support/RaizTemporal.h"

class TSalidasInformesPrueba : public ::testing::Test {
 protected:
  void SetUp() override {
    a = AplicacionDuvuroEnRaiz(raiz);
    a->DiscoLocal = a->DiscoPrograma;
    a->RutaTemporalesC = raiz.Ruta("TEMP") + "/";
    a->IGrafica = "Grafica";
    a->PDFReader = false;
    EstablecerVisorPDF([this](const TDatosVisorPDF& d) { visor << d; });
    EstablecerImpresoraInformes([this](const QList<TPaginaMaquetada>& p, const TOpcionesImpresion& o) {
      impresas << p.size();
      opciones << o;
      if (!p.isEmpty()) bandejas << p.first().Bandeja;
      return true;
    });
    EstablecerDialogoCorreo([this](TDatosDialogoCorreo& d) {
      correos << d;
      adjuntos << (d.Adjunto.startsWith('*') ? QDir(d.Adjunto.mid(1)).entryList(QDir::Files, QDir::Name)
                                              : QStringList{QFileInfo(d.Adjunto).fileName()});
      return enviar;
    });
  }
  void TearDown() override {
    EstablecerVisorPDF({});
    EstablecerImpresoraInformes({});
    EstablecerDialogoCorreo({});
  }
  // A file below the root with its folders.
  void Escribir(const QString& Relativa, const QByteArray& Contenido) {
    QDir().mkpath(QFileInfo(raiz.Ruta(Relativa)).absolutePath());
    QFile f(raiz.Ruta(Relativa));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Contenido);
  }
  QString Temporal(const QString& Nombre) const { return raiz.Ruta("TEMP/" + Nombre); }

  TRaizTemporal raiz;
  std::unique_ptr<TAplicacion> a;
  QList<TDatosVisorPDF> visor;
  QList<int> impresas, bandejas;  // pages printed, and the first one's bin
  QList<TOpcionesImpresion> opciones;
  QList<TDatosDialogoCorreo> correos;
  QList<QStringList> adjuntos;  // the names of the files each message carries
  bool enviar = false;          // what the user answers in the mail dialog
};
