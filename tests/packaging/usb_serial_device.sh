# usb_serial_device VENDOR PRODUCT PRODUCT_NAME: prints the umockdev
# description of a USB serial port /dev/ttyACM0 with those USB ids and
# product string.
usb_serial_device() {
    cat <<DEVICE
P: /devices/pci0000:00/usb1/1-1
E: SUBSYSTEM=usb
E: DEVTYPE=usb_device
A: idVendor=$1
A: idProduct=$2
A: product=$3
A: busnum=1
A: devnum=5

P: /devices/pci0000:00/usb1/1-1/1-1:1.0
E: SUBSYSTEM=usb
E: DEVTYPE=usb_interface

P: /devices/pci0000:00/usb1/1-1/1-1:1.0/tty/ttyACM0
N: ttyACM0
E: DEVNAME=/dev/ttyACM0
E: SUBSYSTEM=tty
A: dev=166:0
L: device=../../../1-1:1.0
DEVICE
}
