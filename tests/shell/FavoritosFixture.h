#pragma once
// An application on a temporary root with a small menu catalogue, the
// user's menu holding its options and the menu working table 99000 ready,
// for the favourites and quick-button layout dialogs.

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

#include "app/Aplicacion.h"
#include "app/MenuAcceso.h"
#include "support/AplicacionPrueba.h"
#include "support/RaizTemporal.h"

namespace favoritos {

// Code, level, caption, screen, title, favourite slot, icon, favourite
// caption, quick-button slot and picture.
inline QString Linea(int Codigo, int Nivel, const char* Caption, int Numero, int Favorito, int Icono,
                     const char* TituloFavorito, int Rapido, int Grafico) {
  const QString c = QString::fromUtf8(Caption);
  return QStringList{QString::number(Codigo), QString::number(Nivel), c, QString::number(Numero), c,
                     QString::number(Favorito), QString::number(Icono), "", QString::fromUtf8(TituloFavorito),
                     c, QString::number(Rapido), QString::number(Grafico)}
      .join(QChar(0x00FF));
}

class Fixture : public ::testing::Test {
 protected:
  void SetUp() override {
    raiz.Escribir(QStringLiteral("DUVURO/CONFIG/DUVURO_R.VZK"),
                  {Linea(1, 1, "Diario", 400, 0, 0, "", 0, 0), Linea(2, 3, "Asientos", 6, 1, 6, "Asientos", 1, 40),
                   Linea(3, 3, "Extracto", 21, 2, 11, "Extracto", 3, 24),
                   Linea(4, 3, "Balance", 107, 0, 9, "Sumas", 12, 9), Linea(5, 3, "Libro", 20, 16, 12, "Libro", 18, 30),
                   Linea(6, 3, "Sin menú", 50, 0, 1, "Otro", 0, 0)});
    a = AplicacionDuvuroEnRaiz(raiz);
    a->DiscoLocal = a->DiscoPrograma;
    a->RutaRaizLocal = a->RutaRaiz;
    a->AplicacionActiva = QStringLiteral("DUVURO");
    a->Idioma = 1;
    a->TipoBD = 11;
    a->RutaTemporales = raiz.Puesto() + QStringLiteral("/TEMP");
    a->AnchuraPantalla = 1280;
    TElementoMenu* diario = menu.Raiz.Anadir(QStringLiteral("Diario"));
    for (int n : {6, 21, 107, 20}) diario->Anadir(QStringLiteral("Opción"), n);
    a->MenuAcceso = &menu;
  }
  void TearDown() override { a->MenuAcceso = nullptr; }

  void Config(const QStringList& Lineas) { raiz.Escribir(QStringLiteral("CONFIG.VZK"), Lineas); }
  QStringList LeerConfig() const { return raiz.Leer(QStringLiteral("CONFIG.VZK")); }

  TRaizTemporal raiz;
  std::unique_ptr<TAplicacion> a;
  TMenuAcceso menu;
};

}  // namespace favoritos
