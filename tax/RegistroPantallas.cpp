#include "tax/RegistroPantallas.h"

#include "controls/RegistroPantallas.h"
#include "tax/withholding/FormularioModelo111.h"
#include "tax/withholding/FormularioModelo115.h"
#include "tax/withholding/FormularioModelo180.h"
#include "tax/withholding/FormularioModelo123.h"
#include "tax/corporate/FormularioModelo202_2014.h"
#include "tax/informative/FormularioModelo347.h"
#include "tax/vat/FormularioModelo390.h"
#include "tax/withholding/P125.h"
#include "tax/vat/P134.h"
#include "tax/vat/P135.h"
#include "tax/vat/P136.h"
#include "tax/vat/P138.h"
#include "tax/informative/P144.h"
#include "tax/withholding/P145.h"
#include "tax/batch/P147.h"
#include "tax/withholding/P148.h"
#include "tax/batch/P150.h"
#include "tax/batch/P151.h"
#include "tax/vat/P184.h"
#include "tax/withholding/P263.h"
#include "tax/vat/P270.h"
#include "tax/vat/P46.h"
#include "tax/informative/P52.h"
#include "tax/vat/P53.h"
#include "tax/vat/P70.h"
#include "tax/withholding/P75.h"
#include "tax/batch/P88.h"
#include "tax/withholding/P92.h"

// One line per screen: Registro.Registrar(number, "TFnn", &CrearPantalla<TFnn>).
void RegistrarPantallasTax(TRegistroPantallas& Registro) {
  Registro.Registrar(46, QStringLiteral("TF46"), &CrearPantalla<TF46>);
  Registro.Registrar(52, QStringLiteral("TF52"), &CrearPantalla<TF52>);
  Registro.Registrar(52, QStringLiteral("TFModelo347"), &CrearPantalla<TFModelo347>);
  Registro.Registrar(53, QStringLiteral("TF53"), &CrearPantalla<TF53>);
  Registro.Registrar(70, QStringLiteral("TF70"), &CrearPantalla<TF70>);
  Registro.Registrar(75, QStringLiteral("TF75"), &CrearPantalla<TF75>);
  Registro.Registrar(75, QStringLiteral("TFModelo123"), &CrearPantalla<TFModelo123>);
  Registro.Registrar(88, QStringLiteral("TF88"), &CrearPantalla<TF88>);
  Registro.Registrar(92, QStringLiteral("TF92"), &CrearPantalla<TF92>);
  Registro.Registrar(98, QStringLiteral("TFModelo180"), &CrearPantalla<TFModelo180>);
  Registro.Registrar(116, QStringLiteral("TFModelo115"), &CrearPantalla<TFModelo115>);
  Registro.Registrar(125, QStringLiteral("TF125"), &CrearPantalla<TF125>);
  Registro.Registrar(134, QStringLiteral("TF134"), &CrearPantalla<TF134>);
  Registro.Registrar(135, QStringLiteral("TF135"), &CrearPantalla<TF135>);
  Registro.Registrar(136, QStringLiteral("TF136"), &CrearPantalla<TF136>);
  Registro.Registrar(138, QStringLiteral("TF138"), &CrearPantalla<TF138>);
  Registro.Registrar(140, QStringLiteral("TFModelo390"), &CrearPantalla<TFModelo390>);
  Registro.Registrar(144, QStringLiteral("TF144"), &CrearPantalla<TF144>);
  Registro.Registrar(145, QStringLiteral("TF145"), &CrearPantalla<TF145>);
  Registro.Registrar(147, QStringLiteral("TF147"), &CrearPantalla<TF147>);
  Registro.Registrar(148, QStringLiteral("TF148"), &CrearPantalla<TF148>);
  Registro.Registrar(148, QStringLiteral("TFModelo111"), &CrearPantalla<TFModelo111>);
  Registro.Registrar(150, QStringLiteral("TF150"), &CrearPantalla<TF150>);
  Registro.Registrar(151, QStringLiteral("TF151"), &CrearPantalla<TF151>);
  Registro.Registrar(155, QStringLiteral("TFModelo202_2014"), &CrearPantalla<TFModelo202_2014>);
  Registro.Registrar(184, QStringLiteral("TF184"), &CrearPantalla<TF184>);
  Registro.Registrar(263, QStringLiteral("TF263"), &CrearPantalla<TF263>);
  Registro.Registrar(270, QStringLiteral("TF270"), &CrearPantalla<TF270>);
}
